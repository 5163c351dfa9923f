#include "game/enemies/ExtensionMethods.h"

#include <algorithm>
#include <cmath>

namespace GameScripts {

engine::Vec2 ExtensionMethods::RotateTo(engine::Vec2 start, engine::Vec2 end, float angleSensitivity) {
    const float dot = std::clamp(engine::Vec2::Dot(start, end), -1.f, 1.f);
    const float angle = std::min(std::acos(dot), angleSensitivity * engine::Mathf::Deg2Rad);
    engine::Vec2 towards = (end - start * dot).Normalized();
    // Straight behind: every side is as short, so turn anticlockwise rather than not at all.
    if (towards == engine::Vec2{} && dot < 0) towards = engine::Vec2{-start.y, start.x}.Normalized();
    return (start * std::cos(angle) + towards * std::sin(angle)).Normalized();
}

}  // namespace GameScripts
