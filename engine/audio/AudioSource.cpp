/*
 * Tracks the device voices a component has started: one main voice and a list of one-shots, each
 * with its own volume scale. Stop, Pause, Resume and SetVolume reach them all through
 * ForEachVoice, which gives the main voice scale 1.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

template <typename F>
void AudioSource::ForEachVoice(F f) const {
    f(_main, 1.f);
    for (const auto& o : _oneShots) f(o.voice, o.scale);
}

// Drops finished one-shots so the list does not grow with every sound; only PlayOneShot calls it.
void AudioSource::Prune() {
    std::erase_if(_oneShots, [](const OneShot& o) { return !AudioDevice::IsActive(o.voice); });
}

void AudioSource::Play() {
    AudioDevice::Stop(_main);
    // Forgotten before Resume, so only the one-shots carry on.
    _main = {};
    // A source that was paused plays again; its one-shots carry on where they stood.
    if (_paused) Resume();
    if (clip) _main = AudioDevice::Start(clip->Chunk(), outputGroup, _volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Prune();
    const float scale = std::max(0.f, volumeScale);
    const AudioVoice v = AudioDevice::Start(oneShot.Chunk(), outputGroup, _volume * scale, false);
    // The scale is kept so SetVolume can recompute the gain: volume 0.5 with scale 0.8 gives 0.4.
    if (v.IsSet()) _oneShots.push_back({v, scale});
}

void AudioSource::Stop() {
    ForEachVoice([](AudioVoice v, float) { AudioDevice::Stop(v); });
    _main = {};
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    ForEachVoice([](AudioVoice v, float) { AudioDevice::Pause(v); });
    _paused = true;
}

void AudioSource::Resume() {
    ForEachVoice([](AudioVoice v, float) { AudioDevice::Resume(v); });
    _paused = false;
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    ForEachVoice([this](AudioVoice v, float scale) { AudioDevice::SetGain(v, _volume * scale); });
}

bool AudioSource::isPlaying() const {
    return !_paused && AudioDevice::IsActive(_main);
}

int AudioSource::voiceCount() const {
    int n = 0;
    ForEachVoice([&n](AudioVoice v, float) { n += AudioDevice::IsActive(v) ? 1 : 0; });
    return n;
}

}  // namespace engine
