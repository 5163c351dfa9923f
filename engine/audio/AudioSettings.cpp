/*
 * Turns parsed mixer JSON into settings, with the struct's own defaults as fallbacks and numbers
 * clamped to fixed ranges.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>

#include "engine/audio/AudioJson.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

AudioSettings AudioSettings::FromJson(const nlohmann::json& j) {
    constexpr std::string_view where = "mixer";
    AudioSettings s;
    // Out-of-range values are pulled to the nearest bound, so 4000 becomes 8000 here.
    s.sampleRate = std::clamp(AudioJson::Int(j, "sampleRate", s.sampleRate, where), 8000, 96000);
    s.channels = std::clamp(AudioJson::Int(j, "channels", s.channels, where), 1, 256);
    s.bufferSamples = std::clamp(AudioJson::Int(j, "bufferSamples", s.bufferSamples, where), 256, 8192);
    s.headroomDb = Mathf::Clamp(AudioJson::Float(j, "headroomDb", s.headroomDb, where), -40.f, 0.f);
    s.clipPeak = Mathf::Clamp(AudioJson::Float(j, "clipPeak", s.clipPeak, where), 0.f, 1.f);
    const auto* groups = AudioJson::Array(j, "groups", where);
    if (!groups) return s;
    for (const auto& g : *groups) {
        AudioGroupSettings group{AudioJson::String(g, "name", "", where), AudioJson::String(g, "parameter", "", where)};
        // AudioMixer numbers groups by their order here, so skipping one moves the later ones
        // down: with the first of three dropped, the second gets index 0.
        if (group.name.empty() || group.parameter.empty()) {
            Log::Warning("Audio: mixer group {} needs a name and a parameter; skipped", g.dump());
            continue;
        }
        s.groups.push_back(std::move(group));
    }
    return s;
}

}  // namespace engine
