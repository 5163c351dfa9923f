/*
 * Chases the hero in world space, working out the attack point again on each update so that the
 * charge follows him as he moves.
 */
#include "game/enemies/BossMoveForward.h"

#include "engine/core/Time.h"

namespace GameScripts {

void BossMoveForward::OnEnter() {
    target = _boss.player;
    _boss.isIdle = true;
    _boss.PlayAnimation(_boss.moveAnimationName, true);
}

void BossMoveForward::OnUpdate() {
    const engine::Vec2 hero = _boss.PlayerPosition();
    attackPos = {hero.x + _boss.meleAttackOffsetX, _boss.ChargeHeight(hero.y + _boss.meleAttackOffsetY)};
    const engine::Vec2 at = _boss.transform().position();
    const engine::Vec2 next =
        BaseBoss::StepTowards(at, attackPos, _boss.moveSpeed.forward * engine::Time::deltaTime);
    _boss.transform().SetPosition(next);
    // Only x is tested, so the charge can end before the height is matched: with the hero at x 2
    // and an offset of 1, it ends at x 3 or less.
    if (next.x <= attackPos.x) _boss.OnMoveForwardComplete();
}

void BossMoveForward::OnExit() {
    _boss.isIdle = false;
}

}  // namespace GameScripts
