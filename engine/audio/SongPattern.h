#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/audio/SongTrack.h"

namespace engine {

// A looping tune for the sequencer: tempo, grid and tracks. Its loop is as long as its longest
// track's pattern order; shorter tracks repeat their order to fill it.
struct SongPattern {
    static constexpr float kMinBpm = 30.f;
    static constexpr float kMaxBpm = 300.f;
    static constexpr int kMaxStepsPerBeat = 16;
    static constexpr int kMaxPatternSteps = 256;
    // Longest loop; patterns past it are dropped so a typo cannot ask for hours of samples.
    static constexpr double kMaxLoopSeconds = 120.0;

    std::string name;
    float bpm = 120.f;
    int stepsPerBeat = 4;
    int patternSteps = 16;
    float peak = 0.8f;
    std::vector<SongTrack> tracks;

    double StepSeconds() const { return 60.0 / (static_cast<double>(bpm) * stepsPerBeat); }
    int LoopSteps() const;
    double LoopSeconds() const { return LoopSteps() * StepSeconds(); }

    static SongPattern FromJson(const nlohmann::json& j, std::string name, float defaultPeak);

private:
    void TrimToMaxLength();
};

}  // namespace engine
