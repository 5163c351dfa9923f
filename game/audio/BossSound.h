#pragma once
#include "game/audio/SoundPlay.h"

namespace game {

// A boss's sounds: listAudio holds the hurt sound at 0, the melee attack at 1 and any further
// boss sounds after them; the skill sounds have their own list.
class BossSound : public SoundPlay {
public:
    std::vector<const engine::AudioClip*> listClipSkillAttack;

    void HurtSound();
    void MeleAttackSound();
    void SkillSound(int index, bool isLoop);
};

}  // namespace game
