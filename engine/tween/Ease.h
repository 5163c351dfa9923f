#pragma once

namespace engine {

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1 exactly.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

namespace Easing {
// Progress `t` (clamped to 0..1) along the curve; back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);
const char* Name(Ease ease);
}  // namespace Easing

}  // namespace engine
