#include "engine/anim/Curve.h"

#include <cmath>

namespace engine::anim {

namespace {
float CubicAxis(float p1, float p2, float s) {
    float u = 1.f - s;
    return 3.f * u * u * s * p1 + 3.f * u * s * s * p2 + s * s * s;
}
}  // namespace

float Curve::Apply(float t) const {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    if (type == Type::Linear) return t;
    if (type == Type::Stepped) return 0.f;
    // x(s) is monotonic for control x in [0, 1] (the loader clamps them), so bisection always converges.
    float lo = 0.f, hi = 1.f, s = t;
    for (int i = 0; i < 24; ++i) {
        float x = CubicAxis(cx1, cx2, s);
        if (std::fabs(x - t) < 1e-5f) break;
        (x < t ? lo : hi) = s;
        s = 0.5f * (lo + hi);
    }
    return CubicAxis(cy1, cy2, s);
}

}  // namespace engine::anim
