/*
 * Fires a volley by replaying one animation: its attack event spawns a shot, and its end either
 * enters the state again or draws a wait and plans the next attack.
 */
#include "game/enemies/BossSlenderRangeAttack.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TrackEntry.h"

namespace GameScripts {

void BossSlenderRangeAttack::OnEnter() {
    _boss.isIdle = false;
    ++numberAttack;
    _boss.PlayAnimation(_boss.rangeAttackAnimationName, false);
    if (game::BossSound* sound = _boss.bossSound()) sound->SkillSound(0, false);
}

void BossSlenderRangeAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != _boss.eventAttack) return;
    if (game::BossSound* sound = _boss.bossSound()) sound->PlayOneShot(BossSlender::kShotClip);
    _boss.AttackSkill1();
}

void BossSlenderRangeAttack::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    if (trackEntry.AnimationName() != _boss.rangeAttackAnimationName) return;
    // A change to the current state would do nothing: the next shot enters this state again in place.
    if (numberAttack < _boss.numberRangeAttack) {
        // The count must survive this call, so it relies on OnExit not running here. With
        // numberRangeAttack 2, the first end sees a count of 1 and replays; the second sees 2 and
        // moves on.
        _boss.fsm.EnterState(this);
        return;
    }
    _boss.GetWaitNextAttackTime();
    _boss.MakeAttack();
}

void BossSlenderRangeAttack::OnExit() {
    numberAttack = 0;
}

}  // namespace GameScripts
