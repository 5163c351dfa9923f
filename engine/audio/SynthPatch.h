#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"

namespace engine {

// One tone of a sound: a waveform whose pitch slides from `frequency` to `frequencyEnd` while the
// note is held (`duration`), shaped by an envelope, optionally darkened by a sweeping low-pass
// filter and wobbled by tremolo. `start` places it within its sound, so tones can layer or follow.
struct SynthTone {
    // Longest start, hold and envelope stage a tone may have; longer ones are cut to it.
    static constexpr float kMaxSeconds = 30.f;

    Waveform wave = Waveform::Sine;
    float frequency = 440.f;
    float frequencyEnd = 440.f;
    float duty = 0.5f;
    float start = 0.f;
    float duration = 0.1f;
    float volume = 1.f;
    Envelope envelope;
    float lowPassFrom = 0.f;  // cutoff in Hz at the start; 0 leaves the tone unfiltered
    float lowPassTo = 0.f;
    float tremoloRate = 0.f;
    float tremoloDepth = 0.f;
    uint32_t seed = 1;

    float EndSeconds() const { return start + duration + envelope.release; }
    static SynthTone FromJson(const nlohmann::json& j, std::string_view where, uint32_t defaultSeed = 1);
};

// A synthesised sound: its tones, mixed and scaled so the loudest sample sits at `peak`.
struct SynthPatch {
    std::string name;
    std::vector<SynthTone> tones;
    float peak = 0.8f;

    float Seconds() const;
    // Malformed members are reported and defaulted; a patch without tones reports itself empty.
    static SynthPatch FromJson(const nlohmann::json& j, std::string name, float defaultPeak);
};

}  // namespace engine
