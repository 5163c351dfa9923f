/*
 * Runs the whole death in one entry step, with the BossExplose broadcast last, once the boss has
 * left the camera rig.
 */
#include "game/enemies/BossDie.h"

#include "game/core/MessageManager.h"

namespace GameScripts {

void BossDie::OnEnter() {
    _boss.isIdle = false;
    _boss.PlayAnimation(_boss.dieAnimationName, false);
    _boss.LeaveCameraRig();
    _boss.OnDieState();
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, GameState::BossExplose);
}

}  // namespace GameScripts
