/*
 * Decides whether a hero is unlocked, consulting stored progress only above price 0.
 */
#include "game/skills/PlayerUpgradeInfo.h"

#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

bool PlayerUpgradeInfo::isUnlocked() const {
    return unlockPrice <= 0 || PlayerPrefManager::CheckUnlockedPlayer(heroName);
}

}  // namespace GameScripts
