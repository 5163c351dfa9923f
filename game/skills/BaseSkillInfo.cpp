#include "game/skills/BaseSkillInfo.h"

#include <algorithm>

#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

int BaseSkillInfo::upgradeNumber() {
    if (_upgradeNumber <= -1) _upgradeNumber = PlayerPrefManager::GetUpgradeNumber(skillName);
    return _upgradeNumber;
}

void BaseSkillInfo::upgradeNumber(int level) {
    _upgradeNumber = level;
    PlayerPrefManager::SetUpgradeNumber(skillName, level);
}

size_t BaseSkillInfo::LevelIndex(size_t entries) {
    const int last = static_cast<int>(entries) - 1;
    return static_cast<size_t>(std::clamp(upgradeNumber(), 0, std::max(last, 0)));
}

size_t BaseSkillInfo::NextLevelIndex(size_t entries) {
    // A corrupt level (negative, or far past the table, up to the largest int) is brought inside the table
    // before the step to the next one, so the index stays inside and the step cannot overflow.
    const int last = std::max(static_cast<int>(entries) - 1, 0);
    return static_cast<size_t>(std::min(std::clamp(upgradeNumber(), 0, last) + 1, last));
}

void BaseSkillInfo::Upgrade(size_t entries) {
    // From a corrupt negative level the first upgrade reaches level 1, as the price asked for it says.
    const int level = std::max(upgradeNumber(), 0);
    if (level < static_cast<int>(entries) - 1) upgradeNumber(level + 1);
}

}  // namespace GameScripts
