#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One waveform generator with a running phase. Noise draws from its own seeded generator, so the
// same seed always gives the same clip; for noise the frequency is how often a new value is drawn
// (0 = every sample), which gives the pitched crunch of old sound chips at low rates.
class Oscillator {
public:
    Oscillator(Waveform wave, uint32_t seed, float duty = 0.5f);
    // Next sample in -1..1 at `hz`, advancing the phase by one sample of `sampleRate`.
    float Next(float hz, float sampleRate);

    static std::optional<Waveform> ParseWaveform(std::string_view name);

private:
    float NextNoise(float hz, float sampleRate);
    float Random();

    Waveform _wave;
    float _duty;
    double _phase = 0;
    uint32_t _state;
    float _held = 0;
};

}  // namespace engine
