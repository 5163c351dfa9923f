/*
 * Starts the death clip on entry and holds back the departure, the death effect and the
 * BossExplose broadcast until that clip, and no other, has completed.
 */
#include "game/enemies/BossMedusaDie.h"

#include "engine/anim/TrackEntry.h"
#include "game/core/MessageManager.h"

namespace GameScripts {

void BossMedusaDie::OnEnter() {
    _boss.isIdle = false;
    _boss.PlayAnimation(_boss.dieAnimationName, false);
}

void BossMedusaDie::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    if (trackEntry.AnimationName() != _boss.dieAnimationName) return;
    _boss.LeaveCameraRig();
    _boss.OnDieState();
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, GameState::BossExplose);
}

}  // namespace GameScripts
