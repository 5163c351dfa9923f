/*
 * Times the hit box within the blow: the attack event switches it on and loads a countdown, and
 * OnUpdate switches it off when that runs out.
 */
#include "game/enemies/BossTypeAMeleAttack.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"
#include "game/enemies/BossIdleState.h"
#include "game/enemies/BossMoveBackward.h"

namespace GameScripts {

void BossTypeAMeleAttack::OnEnter() {
    _boss.isIdle = false;
    _boss.PlayAnimation(_boss.meleAttackAnimationName, false);
}

void BossTypeAMeleAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != _boss.eventAttack) return;
    _boss.SetMeleHitBox(true);
    _currentMeleAttackDuration = _boss.meleAttackDuration;
}

void BossTypeAMeleAttack::OnUpdate() {
    // A countdown at 0 or below means no blow is open, so the box is switched off once and not on
    // every frame.
    if (_currentMeleAttackDuration <= 0) return;
    _currentMeleAttackDuration -= engine::Time::deltaTime;
    if (_currentMeleAttackDuration <= 0) _boss.SetMeleHitBox(false);
}

void BossTypeAMeleAttack::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    if (trackEntry.AnimationName() == _boss.meleAttackAnimationName)
        _boss.fsm.ChangeState(_boss.idleState.get(), _boss.moveBackwardState.get());
}

// The state can be left in mid-blow, as when OnPlayerReborn changes it, so the box and countdown
// are cleared here too; otherwise the box would stay on.
void BossTypeAMeleAttack::OnExit() {
    _boss.GetIdleTime();
    _currentMeleAttackDuration = 0;
    _boss.SetMeleHitBox(false);
}

}  // namespace GameScripts
