#pragma once
#include <cstdint>

namespace engine::anim {

// How a keyframe eases into the next one. Bezier curves use CSS-style control points:
// (0,0), (cx1,cy1), (cx2,cy2), (1,1), with x the time fraction and y the value fraction.
struct Curve {
    enum class Type : std::uint8_t { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static constexpr Curve Linear() { return {}; }
    static constexpr Curve Stepped() { return {Type::Stepped}; }
    static constexpr Curve Bezier(float x1, float y1, float x2, float y2) { return {Type::Bezier, x1, y1, x2, y2}; }

    // Maps a time fraction in [0, 1] to a value fraction.
    float Apply(float t) const;
};

}  // namespace engine::anim
