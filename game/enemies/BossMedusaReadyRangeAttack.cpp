/*
 * Brings Medusa to her firing point in the idle loop, then plays the charging clip until readyTime
 * runs out and the beams begin.
 */
#include "game/enemies/BossMedusaReadyRangeAttack.h"

#include "engine/core/Time.h"

namespace GameScripts {

void BossMedusaReadyRangeAttack::OnEnter() {
    _boss.isIdle = true;
    _boss.PlayAnimation(_boss.idleAnimationName, true);
    _boss.GetRangeAttackPos();
    readyTime = kReadyTime;
    isReady = false;
    if (game::BossSound* sound = _boss.bossSound()) sound->PlayOneShot(kChargeClip);
}

void BossMedusaReadyRangeAttack::OnUpdate() {
    if (!_boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.backward)) return;
    // Starts the charging loop once, on arrival; without the flag it would restart on each frame.
    if (!isReady) {
        isReady = true;
        _boss.isIdle = false;
        _boss.PlayAnimation(_boss.readyRangeAttackAnimationName, true);
    }
    // Reached only at the firing point, so a long approach does not shorten the charge.
    readyTime -= engine::Time::deltaTime;
    if (readyTime <= 0) _boss.fsm.ChangeState(_boss.rangeAttackState.get());
}

void BossMedusaReadyRangeAttack::OnExit() {
    if (game::BossSound* sound = _boss.bossSound()) sound->StopSound();
}

}  // namespace GameScripts
