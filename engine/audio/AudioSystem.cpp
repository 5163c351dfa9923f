#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

AudioSettings& Current() {
    static AudioSettings settings;
    return settings;
}

}  // namespace

bool AudioSystem::Start(const std::filesystem::path& dir) {
    const auto doc = AudioJson::ReadFile((dir / "mixer.json").string());
    Current() = AudioSettings::FromJson(doc.is_null() ? nlohmann::json::object() : doc);
    AudioMixer::Configure(Current());
    const bool live = AudioDevice::Open(Current());
    AudioLibrary::Load(dir, Current());
    AudioLibrary::PrepareAll();
    return live;
}

void AudioSystem::Shutdown() {
    AudioLibrary::Clear();
    AudioDevice::Close();
    AudioMixer::Reset();
}

const AudioSettings& AudioSystem::settings() {
    return Current();
}

}  // namespace engine
