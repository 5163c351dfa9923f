/*
 * Reads a tune from JSON and brings it within limits. Tempo and grid are clamped before the tracks
 * are read, because notes are checked against patternSteps, and before trimming, which works out
 * its limit from the length of a step. The loop length is computed from the tracks on demand and
 * so follows the trim.
 */
#include "engine/audio/SongPattern.h"

#include <algorithm>

#include "engine/audio/AudioJson.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

// Orders of 4 and 3 patterns with 16 steps each give 64 steps; without tracks the result is 0.
int SongPattern::LoopSteps() const {
    size_t patterns = 0;
    for (const auto& t : tracks) patterns = std::max(patterns, t.order.size());
    return static_cast<int>(patterns) * patternSteps;
}

SongPattern SongPattern::FromJson(const nlohmann::json& j, std::string name, float defaultPeak) {
    SongPattern song;
    song.name = std::move(name);
    const float bpm = AudioJson::Float(j, "bpm", song.bpm, song.name);
    song.bpm = Mathf::Clamp(bpm, kMinBpm, kMaxBpm);
    if (song.bpm != bpm) Log::Warning("Audio: {}: tempo {} bpm is out of range; using {}", song.name, bpm, song.bpm);
    song.stepsPerBeat = std::clamp(AudioJson::Int(j, "stepsPerBeat", song.stepsPerBeat, song.name), 1, kMaxStepsPerBeat);
    // The lower limit of 1 here and on stepsPerBeat keeps later divisions by them away from zero.
    song.patternSteps = std::clamp(AudioJson::Int(j, "patternSteps", song.patternSteps, song.name), 1, kMaxPatternSteps);
    song.peak = Mathf::Clamp(AudioJson::Float(j, "peak", defaultPeak, song.name), 0.f, 1.f);
    if (const auto* tracks = AudioJson::Array(j, "tracks", song.name)) {
        for (const auto& t : *tracks) {
            if (t.is_object()) song.tracks.push_back(SongTrack::FromJson(t, song.patternSteps, song.name));
            else Log::Warning("Audio: {}: a track is not an object; skipped", song.name);
        }
    }
    song.TrimToMaxLength();
    if (song.LoopSteps() == 0) Log::Warning("Audio: {} has no patterns; it will be silent", song.name);
    return song;
}

void SongPattern::TrimToMaxLength() {
    // At 120 bpm and 4 steps per beat a step lasts 0.125 s, so a 16-step pattern takes 2 s and 60
    // of them fit. The cast drops a pattern that would fit only in part.
    const auto maxPatterns = static_cast<size_t>(kMaxLoopSeconds / (patternSteps * StepSeconds()));
    bool trimmed = false;
    for (auto& t : tracks) {
        if (t.order.size() <= maxPatterns) continue;
        t.order.resize(maxPatterns);
        trimmed = true;
    }
    if (trimmed) Log::Warning("Audio: {} is longer than {} s; cut to {} patterns", name, kMaxLoopSeconds, maxPatterns);
}

}  // namespace engine
