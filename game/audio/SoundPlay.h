#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Base of every sound player: a list of clips played on the object's own audio source. Players
// stay quiet while the object is inactive, and every player follows the global pause broadcast.
class SoundPlay : public engine::Component {
public:
    std::vector<const engine::AudioClip*> listAudio;

    void Play(const engine::AudioClip* clip, bool isLoop);
    void Play(int soundIndex, bool isLoop);
    void PlayOneShot(const engine::AudioClip* clip);
    void PlayOneShot(int soundIndex);
    void StopSound();
    void PauseSound(bool isPause);

    engine::AudioSource* audioSource() const { return _audioSource; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // The mixer group the source plays into, unless its builder chose one.
    virtual std::string_view OutputGroup() const;
    // The clip at `index` of `list`, or null with a warning naming this player.
    const engine::AudioClip* ClipAt(const std::vector<const engine::AudioClip*>& list, int index,
                                    std::string_view listName) const;
    bool CanPlay() const;

    engine::AudioSource* _audioSource = nullptr;
};

}  // namespace game
