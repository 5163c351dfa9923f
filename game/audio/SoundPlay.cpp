/*
 * Gives each sound player one audio source and passes every start of a sound through CanPlay.
 * Awake finds or adds the source, routes it to the group named by the virtual OutputGroup and
 * subscribes to the pause broadcast, which OnDestroy leaves again. The index overloads look up a
 * clip in listAudio and hand it to the clip overloads, which ignore null.
 */
#include "game/audio/SoundPlay.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"

namespace game {

void SoundPlay::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    // A group that is already set, zero or above, is kept.
    if (_audioSource->outputGroup < 0) _audioSource->outputGroup = engine::AudioMixer::FindGroup(OutputGroup());
    AudioController::audioPause.Add({this, &SoundPlay::PauseSound});
}

void SoundPlay::OnDestroy() {
    AudioController::audioPause.Remove({this, &SoundPlay::PauseSound});
}

std::string_view SoundPlay::OutputGroup() const {
    return AudioController::kSoundGroup;
}

bool SoundPlay::CanPlay() const {
    return AudioController::isAudioEnable && _audioSource && gameObject()->activeInHierarchy();
}

const engine::AudioClip* SoundPlay::ClipAt(const std::vector<const engine::AudioClip*>& list, int index,
                                           std::string_view listName) const {
    // An empty slot counts as missing too: with 3 clips, index 3 and a null slot 1 both warn and
    // return null.
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)])
        return list[static_cast<size_t>(index)];
    engine::Log::Warning("Sound player on {}: no clip {} in {} ({} clips)", gameObject()->name(), index, listName,
                         list.size());
    return nullptr;
}

void SoundPlay::Play(const engine::AudioClip* clip, bool isLoop) {
    if (!CanPlay() || !clip) return;
    _audioSource->clip = clip;
    _audioSource->loop = isLoop;
    _audioSource->Play();
}

void SoundPlay::Play(int soundIndex, bool isLoop) {
    // Tested before the lookup so that a player that must stay quiet logs no warning.
    if (!CanPlay()) return;
    Play(ClipAt(listAudio, soundIndex, "listAudio"), isLoop);
}

void SoundPlay::PlayOneShot(const engine::AudioClip* clip) {
    // A volume of exactly 0.05 is dropped. Only one-shots have this threshold; clips started with
    // Play do not.
    if (!CanPlay() || !clip || !(AudioController::soundEfxVolume() > AudioController::kOneShotThreshold)) return;
    _audioSource->PlayOneShot(*clip);
}

void SoundPlay::PlayOneShot(int soundIndex) {
    if (!CanPlay()) return;
    PlayOneShot(ClipAt(listAudio, soundIndex, "listAudio"));
}

void SoundPlay::StopSound() {
    // Does not ask CanPlay, so a sound can be stopped even while audio is disabled.
    if (_audioSource) _audioSource->Stop();
}

void SoundPlay::PauseSound(bool isPause) {
    if (!CanPlay()) return;
    if (isPause) _audioSource->Pause();
    else _audioSource->Resume();
}

}  // namespace game
