/*
 * Builds the rider's attack states on top of the shared type-A boss; the ready state brings him to
 * his firing point and then hands over to the throw.
 */
#include "game/enemies/BossHorseMan.h"

#include "game/enemies/BossHorseManRangeAttack.h"
#include "game/enemies/BossHorseManReadyRangeAttack.h"
#include "game/enemies/BossTypeAMeleAttack.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

BossHorseMan::BossHorseMan() = default;
BossHorseMan::~BossHorseMan() = default;

void BossHorseMan::Awake() {
    // The base sets itself up first, so the states assigned below are the ones that stay.
    BossTypeA::Awake();
    meleAttackState = std::make_unique<BossTypeAMeleAttack>(*this);
    readyRangeAttackState = std::make_unique<BossHorseManReadyRangeAttack>(*this);
    rangeAttackState = std::make_unique<BossHorseManRangeAttack>(*this);
}

void BossHorseMan::ReportWakeUp() {
    // The rider counts towards the wraith's wake-up quest.
    QuestManager::modifyPropertyValue(TrackingPropertyName::WakeUpBossSlenderCount, ModifyType::ADD, 1);
}

}  // namespace GameScripts
