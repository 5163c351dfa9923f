/*
 * Plays clip 0 of a named tune through the music group. Create only fills in the tune and its
 * clips; OnEnable starts them, and PlayTune swaps them later.
 */
#include "game/audio/MusicPlay.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/audio/SoundSets.h"

namespace game {

MusicPlay* MusicPlay::Create(std::string_view tune) {
    auto* music = engine::GameObject::Create("Music")->AddComponent<MusicPlay>();
    music->_tune = tune;
    music->listAudio = SoundSets::Clips(tune);
    return music;
}

void MusicPlay::PlayTune(std::string_view tune) {
    _tune = tune;
    listAudio = SoundSets::Clips(tune);
    Play(0, isLooping);
}

void MusicPlay::OnEnable() {
    // Needs the source that SoundPlay::Awake sets up, so Awake must have run first.
    _audioSource->loop = isLooping;
    if (isPlayOnEnable) Play(0, isLooping);
}

std::string_view MusicPlay::OutputGroup() const {
    return AudioController::kMusicGroup;
}

}  // namespace game
