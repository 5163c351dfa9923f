/*
 * Plays the death effects and sound and counts the kill, then stops the effects on reset.
 */
#include "game/enemies/NormalEnemy.h"

#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"

namespace GameScripts {

void NormalEnemy::KillUnitCount() {
    QuestManager::modifyPropertyValue(TrackingPropertyName::KillMonsterCount, ModifyType::ADD, 1);
    // Without a run controller only the quest count goes up.
    if (GameController* run = GameController::instance.get()) ++run->unitKillCount;
}

void NormalEnemy::OnDeath() {
    for (auto& efx : listPtsDeadEfx)
        if (efx) efx->Play();
    KillUnitCount();
    PlaySound(kDeathClip);
}

void NormalEnemy::ResetValue() {
    BaseEnemy::ResetValue();
    for (auto& efx : listPtsDeadEfx)
        if (efx) efx->Stop(true);
}

}  // namespace GameScripts
