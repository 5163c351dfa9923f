/*
 * Computes note amplitude: HeldLevel shapes the held part and Level adds the release.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

float Envelope::HeldLevel(float t) const {
    if (t < 0.f) return 0.f;
    // With attack 0 no t gets past this test, so the division is never by zero.
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.f - (1.f - sustain) * (t - attack) / decay;
    return sustain;
}

float Envelope::Level(float t, float gate) const {
    if (t < gate) return HeldLevel(t);
    if (release <= 0.f) return 0.f;
    const float fall = 1.f - (t - gate) / release;
    // A gate of 0.0025 with the default attack of 0.005 releases from 0.5, not from sustain.
    return fall <= 0.f ? 0.f : HeldLevel(gate) * std::min(1.f, fall);
}

}  // namespace engine
