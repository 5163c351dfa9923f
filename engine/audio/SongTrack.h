#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

// One note of a pattern: where it starts (in steps, fractions allowed), what sounds, for how long.
struct SongNote {
    float step = 0.f;
    float frequency = 0.f;  // melodic tracks
    int drum = -1;          // drum tracks: index into the kit
    float length = 1.f;     // steps held
    float velocity = 1.f;
};

// A track of a tune: one instrument (or a drum kit), named patterns of notes, and the order in
// which the patterns play. Instrument tones are written at A4 and transposed to each note.
struct SongTrack {
    std::string name;
    float volume = 1.f;
    SynthPatch instrument;
    std::vector<std::string> drumNames;
    std::vector<SynthPatch> kit;
    std::vector<std::vector<SongNote>> order;  // the patterns, resolved, in play order

    bool IsDrums() const { return !kit.empty(); }
    static SongTrack FromJson(const nlohmann::json& j, int patternSteps, std::string_view where);
};

}  // namespace engine
