/*
 * Keeps the idle loop running while the rider travels to the point chosen on entry, and switches
 * to the throw on arrival.
 */
#include "game/enemies/BossHorseManReadyRangeAttack.h"

namespace GameScripts {

void BossHorseManReadyRangeAttack::OnEnter() {
    _boss.isIdle = true;
    _boss.PlayAnimation(_boss.idleAnimationName, true);
    _boss.GetRangeAttackPos();
}

void BossHorseManReadyRangeAttack::OnUpdate() {
    if (_boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.backward))
        _boss.fsm.ChangeState(_boss.rangeAttackState.get());
}

}  // namespace GameScripts
