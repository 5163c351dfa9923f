/*
 * Moves the boss left to a random idle point, plays the entrance there and starts the battle when
 * that animation completes.
 */
#include "game/enemies/BossAppearState.h"

#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"

namespace GameScripts {

void BossAppearState::OnEnter() {
    isAwake = false;
    _boss.isImmuneDamage(true);
    _boss.PlayAnimation(_boss.idleAnimationName, true);
    _boss.GetIdlePos();
}

void BossAppearState::OnUpdate() {
    if (isAwake) return;
    engine::Vec2 at = _boss.localPosition();
    // Only x is compared; the height stays that of the spawn point.
    if (at.x <= _boss.localIdlePos.x) {
        isAwake = true;
        _boss.PlayAnimation(_boss.appearAnimationName, false);
        return;
    }
    at.x -= _boss.moveSpeed.appear * engine::Time::deltaTime;
    _boss.transform().SetLocalPosition(at);
}

void BossAppearState::OnExit() {
    _boss.isImmuneDamage(false);
}

void BossAppearState::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    // The idle loop of the flight completes too, hence the check of the name.
    if (isAwake && trackEntry.AnimationName() == _boss.appearAnimationName) _boss.StartBattle();
}

}  // namespace GameScripts
