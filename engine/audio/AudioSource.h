#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips from an object: one main clip (Play, optionally looping) and any number of
// overlapping one-shots, all into one mixer group at one volume. Stop, Pause and Resume act on
// everything the source is sounding. An object that is disabled or destroyed falls silent.
class AudioSource : public Component {
public:
    AudioSource() { _wantsUpdate = false; }

    const AudioClip* clip = nullptr;
    bool loop = false;
    int outputGroup = -1;  // an AudioMixer group; -1 plays straight to the output

    // Starts `clip` from its beginning, replacing what the main clip was playing.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void Resume();

    float volume() const { return _volume; }
    void SetVolume(float volume);

    // The main clip is sounding (paused counts as not playing).
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // The main clip is making sound on the device now: neither this source nor a device hold pauses it.
    bool isSounding() const { return AudioDevice::IsActive(_main) && !AudioDevice::IsPaused(_main); }
    // What the main clip's samples are multiplied by now (volume, group, headroom); 0 when silent.
    float outputGain() const { return AudioDevice::AppliedGain(_main); }
    // Sounds of this source still alive, main clip and one-shots, paused ones included.
    int voiceCount() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    template <typename F>
    void ForEachVoice(F f) const;
    void Prune();

    float _volume = 1.f;
    bool _paused = false;
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    AudioVoice _main;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
