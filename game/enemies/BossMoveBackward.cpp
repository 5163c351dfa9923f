/*
 * Glides the boss in local space to an idle point picked on entry, then on arrival draws the next
 * wait before MakeAttack plans the attack.
 */
#include "game/enemies/BossMoveBackward.h"

namespace GameScripts {

void BossMoveBackward::OnEnter() {
    _boss.isIdle = true;
    _boss.GetIdlePos();
    _boss.PlayAnimation(_boss.idleAnimationName, true);
}

void BossMoveBackward::OnUpdate() {
    if (!_boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.backward)) return;
    _boss.GetWaitNextAttackTime();
    _boss.MakeAttack();
}

void BossMoveBackward::OnExit() {
    _boss.isIdle = false;
}

}  // namespace GameScripts
