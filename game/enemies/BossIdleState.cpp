/*
 * Counts down its own copy of the boss's wait, then follows the state machine's nextState.
 */
#include "game/enemies/BossIdleState.h"

#include "engine/core/Time.h"

namespace GameScripts {

void BossIdleState::OnEnter() {
    _boss.isIdle = true;
    if (_boss.currentIdleTime <= 0) _boss.GetIdleTime();
    idleTime = _boss.currentIdleTime;
    _boss.PlayAnimation(_boss.idleAnimationName, true);
}

void BossIdleState::OnUpdate() {
    idleTime -= engine::Time::deltaTime;
    // Without a next state the timer keeps falling, so a later one is taken at once.
    if (idleTime <= 0 && _boss.fsm.nextState) _boss.fsm.GoToNextState();
}

void BossIdleState::OnExit() {
    _boss.isIdle = false;
}

}  // namespace GameScripts
