#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

// How a tone is played in context: the sequencer transposes instrument tones to the note's pitch,
// holds them for the note's length and scales them by track volume and velocity.
struct ToneVoicing {
    float transpose = 1.f;  // frequency multiplier
    float gate = -1.f;      // seconds held; negative keeps the tone's own duration
    float gain = 1.f;
    uint32_t seedSalt = 0;  // varies noise between otherwise identical hits
};

// Renders synth patches into mono float samples. Pure and deterministic: the same patch gives
// the same samples on every run.
class Synth {
public:
    explicit Synth(int sampleRate) : _sampleRate(sampleRate) {}
    int sampleRate() const { return _sampleRate; }

    // The whole patch, normalised to its peak.
    std::vector<float> Render(const SynthPatch& patch) const;
    // Adds every tone of `patch` into `out` from sample `offset` on. With `wrap`, what runs past the
    // end continues at the front (a seamless loop); without it the buffer grows to fit.
    void AddPatch(const SynthPatch& patch, const ToneVoicing& voicing, size_t offset, std::vector<float>& out,
                  bool wrap) const;
    void AddTone(const SynthTone& tone, const ToneVoicing& voicing, size_t offset, std::vector<float>& out,
                 bool wrap) const;

    size_t SamplesFor(double seconds) const;
    static float Peak(const std::vector<float>& samples);
    // Scales so the loudest sample is `peak`; silence stays silence.
    static void Normalise(std::vector<float>& samples, float peak);

private:
    int _sampleRate;
};

}  // namespace engine
