#include "game/audio/MusicPlay.h"

#include "game/audio/AudioController.h"

namespace game {

void MusicPlay::OnEnable() {
    _audioSource->loop = isLooping;
    if (isPlayOnEnable) Play(0, isLooping);
}

std::string_view MusicPlay::OutputGroup() const {
    return AudioController::kMusicGroup;
}

}  // namespace game
