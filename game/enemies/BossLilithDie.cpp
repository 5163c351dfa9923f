/*
 * Waits, withdraws to the spawn point and only there plays the death and announces GameEnd.
 */
#include "game/enemies/BossLilithDie.h"

#include "engine/core/Time.h"
#include "game/core/MessageManager.h"

namespace GameScripts {

void BossLilithDie::OnEnter() {
    _boss.isIdle = false;
    isEndState = false;
    delayTime = kDelayTime;
}

void BossLilithDie::OnUpdate() {
    // The boss stays in this state afterwards, so without this check the animation and the
    // broadcast would repeat on every frame.
    if (isEndState) return;
    delayTime -= engine::Time::deltaTime;
    if (delayTime > 0) return;
    if (!_boss.MoveLocalTowards(_boss.localSpawnPos, _boss.moveSpeed.backward)) return;
    isEndState = true;
    _boss.PlayAnimation(_boss.dieAnimationName, false);
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, GameState::GameEnd);
}

}  // namespace GameScripts
