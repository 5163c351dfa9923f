/*
 * Smooths a signal by chasing it with two identical one-pole stages, the second fed by the first.
 */
#include "engine/audio/LowPassFilter.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

void LowPassFilter::SetCutoff(float hz, float sampleRate) {
    const float nyquist = 0.5f * sampleRate;
    // Keeps the coefficient between 0 and 1: at Nyquist it is 1 - e^-pi, about 0.96.
    const float fc = Mathf::Clamp(hz, 1.f, nyquist);
    _coefficient = 1.f - std::exp(-2.f * Mathf::PI * fc / sampleRate);
}

float LowPassFilter::Process(float x) {
    _stage1 += _coefficient * (x - _stage1);
    _stage2 += _coefficient * (_stage1 - _stage2);
    return _stage2;
}

}  // namespace engine
