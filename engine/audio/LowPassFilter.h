#pragma once

namespace engine {

// Two cascaded one-pole low-pass stages (12 dB per octave): cheap, stable at any cutoff,
// and smooth enough to sweep every sample.
class LowPassFilter {
public:
    void SetCutoff(float hz, float sampleRate);
    float Process(float x);

private:
    float _coefficient = 1.f;
    float _stage1 = 0.f;
    float _stage2 = 0.f;
};

}  // namespace engine
