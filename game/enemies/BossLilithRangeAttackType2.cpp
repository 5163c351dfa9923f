/*
 * Plays the bolt clip once; its attack event fires the shot and its completion asks for the next
 * plan.
 */
#include "game/enemies/BossLilithRangeAttackType2.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TrackEntry.h"

namespace GameScripts {

void BossLilithRangeAttackType2::OnEnter() {
    _boss.isIdle = false;
    _boss.PlayAnimation(_boss.rangeAttackType2Name, false);
}

void BossLilithRangeAttackType2::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != _boss.eventAttack) return;
    if (game::BossSound* sound = _boss.bossSound()) sound->SkillSound(kBoltSkillClip, false);
    _boss.AttackSkill2();
}

void BossLilithRangeAttackType2::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    // The next plan waits for the bolt clip itself, so the shot's event has its chance before she
    // leaves the state.
    if (trackEntry.AnimationName() != _boss.rangeAttackType2Name) return;
    _boss.GetWaitNextAttackTime();
    _boss.MakeAttack();
}

}  // namespace GameScripts
