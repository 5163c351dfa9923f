#pragma once
#include "engine/render/RenderCurves.h"

namespace engine {

// A width multiplier that follows a curve over the time since it was restarted, so a line can swell and
// thin out as it lives. No keys: always 1.
struct WidthOverTime {
    FloatCurve curve;    // over 0..1 of `duration`; past the end the last key holds
    float duration = 1;  // seconds
    float elapsed = 0;

    void Restart() { elapsed = 0; }
    void Advance(float dt) { elapsed += dt; }
    float Multiplier() const { return curve.Evaluate(duration > 0 ? elapsed / duration : 1.f); }
    // The largest multiplier it will give, for bounds.
    float Peak() const {
        float peak = curve.keys.empty() ? 1.f : curve.keys.front().value;
        for (const auto& k : curve.keys) peak = k.value > peak ? k.value : peak;
        return peak;
    }
};

}  // namespace engine
