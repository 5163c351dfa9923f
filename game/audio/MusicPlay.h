#pragma once
#include "game/audio/SoundPlay.h"

namespace game {

// Plays its clip 0 whenever its object is enabled (a scene's music), into the music group.
class MusicPlay : public SoundPlay {
public:
    bool isPlayOnEnable = true;
    bool isLooping = true;

    void OnEnable() override;

protected:
    std::string_view OutputGroup() const override;
};

}  // namespace game
