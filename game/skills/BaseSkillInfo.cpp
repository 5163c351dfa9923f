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
    // A corrupt negative level is read as level 0, so the index stays inside the table.
    const int last = static_cast<int>(entries) - 1;
    return static_cast<size_t>(std::clamp(std::max(upgradeNumber(), 0) + 1, 0, std::max(last, 0)));
}

void BaseSkillInfo::Upgrade(size_t entries) {
    // From a corrupt negative level the first upgrade reaches level 1, as the price asked for it says.
    const int level = std::max(upgradeNumber(), 0);
    if (level < static_cast<int>(entries) - 1) upgradeNumber(level + 1);
}

}  // namespace GameScripts
