/*
 * Keeps the single controller that survives scene loads and turns the two stored volumes into
 * mixer levels. The volumes are static, so a setter called while no controller is registered only
 * stores the clamped value. Start then replaces both with the values from PlayerPrefManager and
 * sends them to the mixer.
 */
#include "game/audio/AudioController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/audio/SoundPlay.h"
#include "game/progress/PlayerPrefManager.h"

namespace game {

float AudioController::VolumeToDecibels(float volume) {
    // Linear in decibels: 0.75 gives -80 + 60 = -20 dB, and 2 is clamped to 1, giving 0 dB.
    return -80.f + 80.f * engine::Mathf::Clamp01(volume);
}

void AudioController::soundEfxVolume(float volume) {
    _soundEfxVolume = engine::Mathf::Clamp01(volume);
    if (instance()) engine::AudioMixer::SetFloat(kSoundEfxParameter, VolumeToDecibels(_soundEfxVolume));
}

void AudioController::musicBGVolume(float volume) {
    _musicBGVolume = engine::Mathf::Clamp01(volume);
    if (instance()) engine::AudioMixer::SetFloat(kMusicBGParameter, VolumeToDecibels(_musicBGVolume));
}

void AudioController::SoundClickButton() {
    if (AudioController* c = instance(); c && c->soundPlay) c->soundPlay->PlayOneShot(0);
}

void AudioController::PauseAudio(bool isPause) {
    if (!audioPause.empty()) audioPause.Invoke(isPause);
}

void AudioController::Awake() {
    if (instance() && instance() != this) {
        // A second controller leaves before registering, so the first one keeps its place.
        Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    soundPlay = GetComponent<SoundPlay>();
}

void AudioController::Start() {
    if (instance() != this) return;
    if (!soundPlay) soundPlay = GetComponent<SoundPlay>();  // added after the controller
    soundEfxVolume(GameScripts::PlayerPrefManager::GetSoundVolume());
    musicBGVolume(GameScripts::PlayerPrefManager::GetMusicVolume());
}

void AudioController::OnDestroy() {
    // A duplicate being destroyed must not clear the handle to the controller still in use.
    if (instance() == this) _instance.Reset();
}

}  // namespace game
