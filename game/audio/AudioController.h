#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/audio/Event.h"
#include "game/core/Instance.h"

namespace game {

class SoundPlay;

// The one audio controller, kept across scene loads: owns the music and sound-effect volumes and
// drives the mixer with them, plays the shared button click and broadcasts pause and resume to
// every sound player.
class AudioController : public engine::Component {
public:
    static constexpr std::string_view kSoundEfxParameter = "VolumeSoundEfx";
    static constexpr std::string_view kMusicBGParameter = "VolumeMusicBG";
    // The mixer groups sources play into (authored in the audio folder's mixer.json).
    static constexpr std::string_view kSoundGroup = "SoundEfx";
    static constexpr std::string_view kMusicGroup = "MusicBG";
    // One-shots are dropped at or below this sound-effect volume.
    static constexpr float kOneShotThreshold = 0.05f;

    static inline bool isAudioEnable = true;
    static inline Event<bool> audioPause;
    static AudioController* instance() { return _instance.get(); }

    // The controller's own player; its clip 0 is the button click.
    SoundPlay* soundPlay = nullptr;

    static float soundEfxVolume() { return _soundEfxVolume; }
    static void soundEfxVolume(float volume);
    static float musicBGVolume() { return _musicBGVolume; }
    static void musicBGVolume(float volume);

    static void SoundClickButton();
    static void PauseAudio(bool isPause);
    // 0..1 to the mixer's decibels: 1 → 0 dB, 0.5 → -40 dB, 0 → -80 dB.
    static float VolumeToDecibels(float volume);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline float _soundEfxVolume = 1.f;
    static inline float _musicBGVolume = 1.f;
    static inline game::Instance<AudioController> _instance;
};

}  // namespace game
