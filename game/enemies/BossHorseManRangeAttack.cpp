/*
 * Plays the throw once and lets the animation drive it: the attack event launches the shot, and
 * the clip's completion starts the next plan.
 */
#include "game/enemies/BossHorseManRangeAttack.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TrackEntry.h"

namespace GameScripts {

void BossHorseManRangeAttack::OnEnter() {
    _boss.isIdle = false;
    _boss.PlayAnimation(_boss.rangeAttackAnimationName, false);
}

void BossHorseManRangeAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != _boss.eventAttack) return;
    if (game::BossSound* sound = _boss.bossSound()) sound->SkillSound(0, false);
    _boss.AttackSkill1();
}

void BossHorseManRangeAttack::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    // Completions of other clips are ignored, so a leftover one cannot end the throw early.
    if (trackEntry.AnimationName() != _boss.rangeAttackAnimationName) return;
    _boss.GetWaitNextAttackTime();
    _boss.MakeAttack();
}

}  // namespace GameScripts
