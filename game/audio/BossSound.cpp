/*
 * Maps boss events to clip slots: looped skills take over the source's clip, everything else is a
 * one-shot.
 */
#include "game/audio/BossSound.h"

namespace game {

void BossSound::HurtSound() {
    PlayOneShot(0);
}

void BossSound::MeleAttackSound() {
    PlayOneShot(1);
}

void BossSound::SkillSound(int index, bool isLoop) {
    // Checked before the lookup, so a silent boss logs no missing-clip warning.
    if (!CanPlay()) return;
    const engine::AudioClip* clip = ClipAt(listClipSkillAttack, index, "listClipSkillAttack");
    if (isLoop) Play(clip, true);
    else PlayOneShot(clip);
}

}  // namespace game
