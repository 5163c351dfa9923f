/*
 * Turns progress from 0 to 1 into eased progress. Evaluate settles the two ends first, then the
 * curves with formulas of their own, and works out the others from an "in" function that Shaped
 * mirrors into the out and in-out forms. Family and shape are computed from the number of the enum
 * value, so the order of Ease is part of the algorithm, and the table in Name depends on it as
 * well.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, which works because n is d squared. In arc, top is the value at
// the centre, the lowest point of that bounce: t = 0.5 falls in the second arc and gives 0.75 +
// 7.5625 * (0.5 - 0.5455)^2, about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float centre, float top) { return n * (u - centre) * (u - centre) + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}

// Builds the in, out and in-out forms of a curve from its "in" form.
template <typename In>
float Shaped(int shape, float t, In in) {
    switch (shape) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // The halves meet at 0.5 because in(1) is 1. With x * x, t = 0.75 gives 1 - in(0.5) /
            // 2 = 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float InElastic(float t) {
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float InOutElastic(float t) {
    constexpr float c = 2 * kPi / 4.5f;
    float s = std::sin((20 * t - 11.125f) * c);
    return t < 0.5f ? -std::pow(2.f, 20 * t - 10) * s / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

// Kept out of Shaped because it uses the larger constant kBackInOut; both halves still give 0.5 at
// t = 0.5.
float InOutBack(float t) {
    float u = 2 * t;
    if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    u -= 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

}  // namespace

// After Linear the curves come in families of three (in, out, in-out), in the order of the switch below.
static_assert(static_cast<int>(Ease::InQuart) == 7 && static_cast<int>(Ease::InBack) == 19 &&
              static_cast<int>(Ease::Count) == 28);

float Easing::Evaluate(Ease ease, float t) {
    // The formulas do not all hit their ends, for instance InElastic(0) comes to about -0.0005, so
    // both ends are returned outright.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    // InQuart is 7, so its family is 6 / 3 = 2 and its shape 0; OutQuart gives 2 and 1.
    int family = (static_cast<int>(ease) - 1) / 3;
    int shape = (static_cast<int>(ease) - 1) % 3;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        default:
            break;
    }
    switch (family) {
        case 0:
            return Shaped(shape, t, [](float x) { return x * x; });
        case 1:
            return Shaped(shape, t, [](float x) { return x * x * x; });
        case 2:
            return Shaped(shape, t, [](float x) { return x * x * x * x; });
        case 3:
            return Shaped(shape, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
        case 4:
            return Shaped(shape, t, [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); });
        case 5:
            return Shaped(shape, t, [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); });
        case 6:
            return Shaped(shape, t, [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; });
        default:
            return t;
    }
}

const char* Easing::Name(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",    "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",   "OutCubic",  "InOutCubic",
        "InQuart",   "OutQuart",  "InOutQuart", "InSine",       "OutSine",   "InOutSine", "InExpo",
        "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InBack",    "OutBack",
        "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce", "InOutBounce"};
    int i = static_cast<int>(ease);
    // Count and values outside the enum give "?". The static_assert above does not look at the
    // names, so a new curve needs its name at the matching position.
    return i >= 0 && i < static_cast<int>(Ease::Count) ? kNames[i] : "?";
}

}  // namespace engine
