#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace GameScripts {

// A rig recoloured as a shadow of itself: every colour it names (slots, shapes, colour keys) is replaced by
// the point of the dark-to-light ramp its brightness gives, keeping its alpha. One copy per rig and ramp,
// shared; null (logged) when the rig cannot be read.
class ShadowRig {
public:
    static std::shared_ptr<const engine::anim::SkeletonData> Load(const std::string& rigPath,
                                                                  engine::Color dark, engine::Color light);
    // The ramp's colour for `c`.
    static engine::Color Shade(engine::Color c, engine::Color dark, engine::Color light);
    static void Clear();
};

}  // namespace GameScripts
