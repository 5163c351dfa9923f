/*
 * Fits the shared melee blow and the wraith's own firing state into the BossTypeA pattern, and
 * adds one to a quest property for each reported wake-up.
 */
#include "game/enemies/BossSlender.h"

#include "game/enemies/BossSlenderRangeAttack.h"
#include "game/enemies/BossTypeAMeleAttack.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

void BossSlender::Awake() {
    BossTypeA::Awake();
    meleAttackState = std::make_unique<BossTypeAMeleAttack>(*this);
    rangeAttackState = std::make_unique<BossSlenderRangeAttack>(*this);
}

void BossSlender::ReportWakeUp() {
    QuestManager::modifyPropertyValue(TrackingPropertyName::WakeUpBossSlenderCount, ModifyType::ADD, 1);
}

}  // namespace GameScripts
