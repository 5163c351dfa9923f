#pragma once
#include <string>
#include <string_view>

#include "game/audio/SoundPlay.h"

namespace game {

// Plays its clip 0 whenever its object is enabled (a scene's music), into the music group.
class MusicPlay : public SoundPlay {
public:
    bool isPlayOnEnable = true;
    bool isLooping = true;

    // A scene's music holder playing `tune`, a set of sound_sets.json ("MusicMenu", "MusicStage"), from the
    // moment the scene wakes. Every scene makes one; MusicManager::SwitchMusic changes what it plays.
    static MusicPlay* Create(std::string_view tune);

    // Takes the set's clips and plays clip 0 (looping as isLooping) from its start.
    void PlayTune(std::string_view tune);
    const std::string& tune() const { return _tune; }

    void OnEnable() override;

protected:
    std::string_view OutputGroup() const override;

private:
    std::string _tune;
};

}  // namespace game
