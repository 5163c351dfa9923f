/*
 * Holds group volumes and headroom in one process-wide state and converts between decibels and
 * linear gain. SetFloat finds a group by its parameter and stores the value both ways, while
 * players reach it by the index from FindGroup and read GroupGain. Each change to the state ends
 * with AudioDevice::RefreshGains, called once the new values are in place.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

struct Group {
    std::string name;
    std::string parameter;
    float db = 0.f;
    float gain = 1.f;
};

struct MixerState {
    std::vector<Group> groups;
    float headroom = 1.f;
};

MixerState& Mixer() {
    static MixerState state;
    return state;
}

Group* FindParameter(std::string_view parameter) {
    for (auto& g : Mixer().groups)
        if (g.parameter == parameter) return &g;
    return nullptr;
}

}  // namespace

// At -20 dB this is 10^(-20/20) = 0.1; the floor returns exact zero, where the formula would still
// leave 0.0001.
float AudioMixer::DecibelsToGain(float db) {
    return db <= kSilenceDb ? 0.f : std::pow(10.f, db / 20.f);
}

// Zero has no finite logarithm, so it maps to the floor, as do gains under 0.0001.
float AudioMixer::GainToDecibels(float gain) {
    return gain <= 0.f ? kSilenceDb : std::max(kSilenceDb, 20.f * std::log10(gain));
}

void AudioMixer::Configure(const AudioSettings& settings) {
    auto& st = Mixer();
    st.groups.clear();
    for (const auto& g : settings.groups) st.groups.push_back({g.name, g.parameter});
    st.headroom = DecibelsToGain(settings.headroomDb);
    AudioDevice::RefreshGains();
}

void AudioMixer::Reset() {
    Mixer() = MixerState{};
    AudioDevice::RefreshGains();
}

// The index holds until Configure or Reset replaces the groups; the first of duplicate names wins.
int AudioMixer::FindGroup(std::string_view name) {
    const auto& groups = Mixer().groups;
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    Group* g = FindParameter(parameter);
    if (!g) return false;
    // A value that is not a number must not reach the samples.
    g->db = std::isfinite(db) ? Mathf::Clamp(db, kSilenceDb, kMaxDb) : kSilenceDb;
    g->gain = DecibelsToGain(g->db);
    AudioDevice::RefreshGains();
    return true;
}

// On false, db is left as the caller had it.
bool AudioMixer::GetFloat(std::string_view parameter, float& db) {
    const Group* g = FindParameter(parameter);
    if (!g) return false;
    db = g->db;
    return true;
}

float AudioMixer::GroupGain(int group) {
    const auto& groups = Mixer().groups;
    return group >= 0 && group < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(group)].gain
                                                                 : 1.f;
}

float AudioMixer::headroomGain() {
    return Mixer().headroom;
}

}  // namespace engine
