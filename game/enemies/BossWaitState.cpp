/*
 * Ignores whether MoveLocalTowards has arrived, unlike BossMoveBackward, so reaching the point
 * starts nothing.
 */
#include "game/enemies/BossWaitState.h"

namespace GameScripts {

void BossWaitState::OnEnter() {
    _boss.isIdle = true;
    _boss.GetIdlePos();
    _boss.PlayAnimation(_boss.idleAnimationName, true);
}

void BossWaitState::OnUpdate() {
    _boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.backward);
}

}  // namespace GameScripts
