/*
 * Moves Lilith to a fresh idle point in her idle loop, then enters the attack that MakeAttack
 * stored in currentAttackType before the wait, so the choice is not made again here.
 */
#include "game/enemies/BossLilithReadyRangeAttackType.h"

namespace GameScripts {

void BossLilithReadyRangeAttackType::OnEnter() {
    _boss.isIdle = true;
    _boss.PlayAnimation(_boss.idleAnimationName, true);
    _boss.GetIdlePos();
}

void BossLilithReadyRangeAttackType::OnUpdate() {
    if (!_boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.backward)) return;
    _boss.fsm.ChangeState(_boss.currentAttackType == BossLilith::AttackType::RangeAttackType1
                              ? _boss.stateRangeAttack1.get()
                              : _boss.stateRangeAttack2.get());
}

}  // namespace GameScripts
