#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class ContentFile;
}

namespace GameScripts {

// How the comfort and access settings look: the gentle dims that stand in for the white hit flash and the
// full-screen flashes and fades when flashes are off, and the marks that back up signals told by colour in
// the colour-blind-safe mode. Authored in content/ui/comfort.json.
struct ComfortLook {
    // The full-screen overlay at its strongest with flashes off (a fade or flash never goes past it).
    engine::Color screenDim{0, 0, 0, 0.35f};
    // A struck rig is pushed this far toward `hitDim` instead of toward white.
    engine::Color hitDim{0.1f, 0.1f, 0.14f, 1};
    float hitDimAmount = 0.35f;
    // The colour-blind marks: a light shape with a dark edge, readable on any stage.
    engine::Color markFill{1, 1, 1, 1};
    engine::Color markEdge{0.08f, 0.09f, 0.13f, 1};
    // Health at or below this share of full is low.
    float lowHealthShare = 0.3f;

    static const ComfortLook& Current();
    // Reads `path` (relative to the content folder) over the defaults; a bad field is logged and keeps its
    // default.
    static ComfortLook Load(const std::string& path = "ui/comfort.json");
    void Read(engine::ContentFile& file);
};

}  // namespace GameScripts
