#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioSettings.h"

namespace engine {

// The mixer: named groups that sources play into, each with its volume exposed as a parameter in
// decibels (0 dB = unchanged, -80 dB = silence), plus a fixed headroom on everything. The values
// live here whether or not a device is open, so settings can be read and written while silent.
class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.f;
    static constexpr float kMaxDb = 0.f;  // boosting above unity would clip

    static float DecibelsToGain(float db);
    static float GainToDecibels(float gain);

    // Replaces the groups (every parameter back at 0 dB) and the headroom.
    static void Configure(const AudioSettings& settings);
    static void Reset();

    // The group's index for sources to play into; -1 (no group) when there is none of that name.
    static int FindGroup(std::string_view name);
    // Sets an exposed parameter, clamped to -80..0 dB. False when no group exposes it.
    static bool SetFloat(std::string_view parameter, float db);
    static bool GetFloat(std::string_view parameter, float& db);
    // Linear gain of a group; 1 for -1 (no group) or an unknown index.
    static float GroupGain(int group);
    static float headroomGain();
};

}  // namespace engine
