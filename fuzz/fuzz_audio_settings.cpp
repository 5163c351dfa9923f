// The mixer file (audio/mixer.json), read from disk as the audio system reads it, and handed to the mixer.
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "fuzz/FuzzSupport.h"

// Sends each input through a scratch file into the settings and then the static mixer, where every
// configured group's parameter is written and read back. The mixer is shared between runs, so each
// run ends by resetting it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchFolder() / "mixer.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    const auto doc = engine::AudioJson::ReadFile(file.string());
    // A null document becomes an empty object, so FromJson and the mixer still run on input that
    // gave no JSON.
    auto settings = engine::AudioSettings::FromJson(doc.is_null() ? nlohmann::json::object() : doc);
    engine::AudioMixer::Configure(settings);
    for (const auto& group : settings.groups) {
        float db = 0;
        engine::AudioMixer::SetFloat(group.parameter, -3.f);
        fuzz::Require(engine::AudioMixer::GetFloat(group.parameter, db),
                      "a configured group's volume can be read");
    }
    engine::AudioMixer::Reset();
    return 0;
}
