/*
 * Turns a frequency given anew for each sample into waveform values, by way of a phase in 0..1
 * that moves on by hz / sampleRate. The tonal shapes are computed from the phase; noise uses it
 * only to time its next random draw. The phase carries over between calls, so pitch can glide
 * without a jump.
 */
#include "engine/audio/Oscillator.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Oscillator::Oscillator(Waveform wave, uint32_t seed, float duty)
    : _wave(wave), _duty(Mathf::Clamp(duty, 0.05f, 0.95f)), _state(seed ? seed : 0x9E3779B9u) {
    // NextNoise draws only when the phase wraps, so the first stretch needs a value now.
    if (_wave == Waveform::Noise) _held = Random();
}

float Oscillator::Next(float hz, float sampleRate) {
    if (_wave == Waveform::Noise) return NextNoise(hz, sampleRate);
    const float p = static_cast<float>(_phase);
    _phase += hz / sampleRate;
    _phase -= std::floor(_phase);
    switch (_wave) {
        case Waveform::Sine: return std::sin(2.f * Mathf::PI * p);
        case Waveform::Square: return p < _duty ? 1.f : -1.f;
        case Waveform::Saw: return 2.f * p - 1.f;
        // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back.
        case Waveform::Triangle: return 1.f - 4.f * std::fabs(p - 0.5f);
        case Waveform::Noise: break;
    }
    return 0.f;
}

float Oscillator::NextNoise(float hz, float sampleRate) {
    if (hz <= 0.f) return Random();
    _phase += hz / sampleRate;
    if (_phase >= 1.0) {
        _phase -= std::floor(_phase);
        _held = Random();
    }
    return _held;
}

float Oscillator::Random() {
    // xorshift32: tiny, fast and the same on every platform.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly; divided by 2^23 they give 0 to just under 2.
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.f;
}

std::optional<Waveform> Oscillator::ParseWaveform(std::string_view name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

}  // namespace engine
