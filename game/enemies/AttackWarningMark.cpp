/*
 * Reads the colour-blind setting on enabling, then matches the mark to the enemy's attack state
 * each frame.
 */
#include "game/enemies/AttackWarningMark.h"

#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

void AttackWarningMark::OnEnable() {
    _marked = PlayerPrefManager::isColourBlindMode();
    Show(false);
}

void AttackWarningMark::Update() {
    const EnemyTypeTriggerAttack* fighter = enemy.get();
    // An enemy that is gone hides the mark too.
    Show(_marked && fighter &&
         fighter->currentState() == EnemyTypeTriggerAttack::TriggerAttackEnemyState::Attacking);
}

void AttackWarningMark::Show(bool on) const {
    // Switches only on a change.
    if (mark && mark->activeSelf() != on) mark->SetActive(on);
}

}  // namespace GameScripts
