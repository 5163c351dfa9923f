#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game {

// Named colours of the art direction, read once from content/palette.json.
class Palette {
public:
    // The colour under `name`; an unknown name logs once and reads as magenta so it shows on screen.
    static engine::Color Get(const std::string& name);
    static void Reload();
};

}  // namespace game
