#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const MixerLibrary::Functions& Mix() {
    return MixerLibrary::functions();
}

struct Channel {
    uint32_t serial = 0;
    int group = -1;
    float gain = 1.f;
    float applied = 1.f;  // the voice's gain times its group's and the headroom
};

struct DeviceState {
    bool open = false;
    uint32_t generation = 0;
    uint32_t nextSerial = 0;
    int channelCount = 0;
    std::unique_ptr<Channel[]> channels;
    bool held = false;
    std::vector<AudioVoice> heldVoices;  // paused by the hold, resumed by its release
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

Channel* Find(AudioVoice voice) {
    auto& st = State();
    if (!st.open || voice.channel < 0 || voice.channel >= st.channelCount) return nullptr;
    Channel& ch = st.channels[voice.channel];
    return ch.serial == voice.serial && Mix().Playing(voice.channel) ? &ch : nullptr;
}

float SafeGain(float gain) {
    return std::isfinite(gain) && gain > 0.f ? gain : 0.f;
}

// The mixer's own channel volume carries the gain (in its 128 steps, at most full level): a gain stage of ours
// registered as a channel effect would make the mixer copy every playing channel's samples into a fresh heap
// buffer on each pass of its thread.
void Apply(int channel) {
    Channel& ch = State().channels[channel];
    ch.applied = ch.gain * AudioMixer::GroupGain(ch.group) * AudioMixer::headroomGain();
    Mix().Volume(channel, static_cast<int>(std::lround(std::clamp(ch.applied, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

int FreeChannel() {
    for (int i = 0; i < State().channelCount; ++i)
        if (!Mix().Playing(i)) return i;
    return -1;
}

bool OpenMixer(const AudioSettings& s) {
    if (!MixerLibrary::Open()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Every clip is mono 16-bit at the mixer's rate, so the mixer gets exactly that and plays the clips' own
    // samples; SDL turns the mix into what the hardware takes.
    if (Mix().OpenAudioDevice(s.sampleRate, AUDIO_S16SYS, 1, s.bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void PauseChannel(int channel) {
    // The mixer marks a paused channel with the tick count of the pause, and 0 means "not paused": a pause
    // in SDL's first millisecond (or as the 32-bit tick count wraps) would be lost and the sound play on.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix().Pause(channel);
}

auto SameVoice(AudioVoice v) {
    return [v](AudioVoice o) { return o.channel == v.channel && o.serial == v.serial; };
}

void Unhold(AudioVoice voice) {
    auto& held = State().heldVoices;
    held.erase(std::remove_if(held.begin(), held.end(), SameVoice(voice)), held.end());
}

}  // namespace

bool AudioDevice::Open(const AudioSettings& settings) {
    auto& st = State();
    if (st.open) return true;
    if (!OpenMixer(settings)) {
        Log::Warning("Audio: no sound device ({}); the game runs silent", SDL_GetError());
        return false;
    }
    st.channelCount = Mix().AllocateChannels(settings.channels);
    st.channels = std::make_unique<Channel[]>(static_cast<size_t>(st.channelCount));
    st.open = true;
    ++st.generation;
    Log::Info("Audio: {} driver, {} voices", SDL_GetCurrentAudioDriver(), st.channelCount);
    return true;
}

void AudioDevice::Close() {
    auto& st = State();
    if (!st.open) return;
    Mix().HaltChannel(-1);
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    st.open = false;
    st.held = false;
    st.heldVoices.clear();
    st.channelCount = 0;
    st.channels.reset();
}

bool AudioDevice::IsOpen() {
    return State().open;
}

uint32_t AudioDevice::generation() {
    return State().generation;
}

AudioVoice AudioDevice::Start(Mix_Chunk* chunk, int group, float gain, bool loop) {
    auto& st = State();
    if (!st.open || !chunk) return {};
    const int c = FreeChannel();
    if (c < 0) {
        Log::Debug("Audio: all {} voices busy; a sound was dropped", st.channelCount);
        return {};
    }
    Channel& ch = st.channels[c];
    ch.serial = ++st.nextSerial;
    ch.group = group;
    ch.gain = SafeGain(gain);
    // The gain is set before the sound starts, so no buffer slips out at full level.
    Apply(c);
    if (Mix().PlayChannelTimed(c, chunk, loop ? -1 : 0, -1) < 0) {
        Log::Warning("Audio: a sound failed to start: {}", SDL_GetError());
        return {};
    }
    const AudioVoice voice{c, ch.serial};
    if (st.held) {  // a sound started under a hold waits for the release with the others
        PauseChannel(c);
        st.heldVoices.push_back(voice);
    }
    return voice;
}

void AudioDevice::Stop(AudioVoice voice) {
    if (Find(voice)) Mix().HaltChannel(voice.channel);
}

void AudioDevice::Pause(AudioVoice voice) {
    if (!Find(voice)) return;
    Unhold(voice);  // its owner's pause outlasts the hold
    PauseChannel(voice.channel);
}

void AudioDevice::Resume(AudioVoice voice) {
    if (!Find(voice)) return;
    auto& st = State();
    if (!st.held) {
        Mix().Resume(voice.channel);
        return;
    }
    // Under a hold a resumed voice waits for the release.
    if (std::find_if(st.heldVoices.begin(), st.heldVoices.end(), SameVoice(voice)) == st.heldVoices.end())
        st.heldVoices.push_back(voice);
}

void AudioDevice::Hold(bool held) {
    auto& st = State();
    if (st.held == held) return;
    st.held = held;
    if (!held) {
        for (AudioVoice v : std::exchange(st.heldVoices, {}))
            if (Find(v)) Mix().Resume(v.channel);
        return;
    }
    for (int c = 0; st.open && c < st.channelCount; ++c) {
        if (!Mix().Playing(c) || Mix().Paused(c)) continue;
        PauseChannel(c);
        st.heldVoices.push_back({c, st.channels[c].serial});
    }
}

bool AudioDevice::IsHeld() {
    return State().held;
}

bool AudioDevice::IsActive(AudioVoice voice) {
    return Find(voice) != nullptr;
}

bool AudioDevice::IsPaused(AudioVoice voice) {
    return Find(voice) && Mix().Paused(voice.channel);
}

void AudioDevice::SetGain(AudioVoice voice, float gain) {
    if (Channel* ch = Find(voice)) {
        ch->gain = SafeGain(gain);
        Apply(voice.channel);
    }
}

float AudioDevice::AppliedGain(AudioVoice voice) {
    const Channel* ch = Find(voice);
    return ch ? ch->applied : 0.f;
}

void AudioDevice::RefreshGains() {
    auto& st = State();
    for (int i = 0; i < st.channelCount; ++i) Apply(i);
}

int AudioDevice::ActiveVoiceCount() {
    int n = 0;
    for (int i = 0; i < State().channelCount; ++i) n += Mix().Playing(i) ? 1 : 0;
    return n;
}

}  // namespace engine
