#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace engine {

namespace {

AudioSettings& Current() {
    static AudioSettings settings;
    return settings;
}

#ifdef __EMSCRIPTEN__
// Without threads the clips are synthesised between frames, this much wall time a frame.
constexpr double kSynthesisSliceSeconds = 0.006;
#endif

// Services hooks run in held frames too, so the sound is held and released with the game.
void HoldWithTheWorld() {
    static bool hooked = false;  // static state only, so it outlives World::Reset
    if (!std::exchange(hooked, true))
        World::Get().AddHook(Phase::Services, [](float) { AudioDevice::Hold(World::Get().IsHeld()); });
}

}  // namespace

bool AudioSystem::Start(const std::filesystem::path& dir) {
    const auto doc = AudioJson::ReadFile((dir / "mixer.json").string());
    Current() = AudioSettings::FromJson(doc.is_null() ? nlohmann::json::object() : doc);
    AudioMixer::Configure(Current());
    const bool live = AudioDevice::Open(Current());
#ifdef __EMSCRIPTEN__
    AudioLibrary::Load(dir, Current(), AudioLibrary::Mode::Deferred);
    World::Get().AddHook(Phase::EndOfFrame, [](float) { AudioLibrary::SynthesiseSome(kSynthesisSliceSeconds); });
#else
    // The first frame does not wait for sound: clips finish on their threads while the game starts.
    AudioLibrary::Load(dir, Current(), AudioLibrary::Mode::Background);
    static bool hooked = false;  // the hook touches static state only, so it outlives World::Reset
    if (!std::exchange(hooked, true))
        World::Get().AddHook(Phase::EndOfFrame, [](float) { AudioLibrary::PrepareReady(); });
#endif
    HoldWithTheWorld();

    return live;
}

void AudioSystem::Shutdown() {
    AudioDevice::Hold(false);
    AudioLibrary::Clear();
    AudioDevice::Close();
    AudioMixer::Reset();
}

const AudioSettings& AudioSystem::settings() {
    return Current();
}

}  // namespace engine
