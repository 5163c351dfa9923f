#pragma once
#include <vector>

#include "game/skills/BaseSkillInfo.h"

namespace GameScripts {

// A hero's base attack: a short cooldown, and the mana each accepted hit pays by upgrade level.
struct BaseAttackInfo : BaseSkillInfo {
    struct UpgradeInfo {
        int price = 0;  // the cost of reaching this level
        float manaRestorePerHit = 0;
    };

    float coolDown = 0.5f;
    std::vector<UpgradeInfo> upgradeInfo;  // level 0 first

    // The current level's entry; 0 without a table.
    float manaRestorePerHit() {
        const UpgradeInfo* level = CurrentEntry(upgradeInfo);
        return level ? level->manaRestorePerHit : 0.f;
    }
    // The price of the next level; 0 without a table.
    int currentUpgradePrice() { return NextPrice(upgradeInfo); }
    bool isMaxLevel() { return AtLastLevel(upgradeInfo.size()); }
    void UpgradeLevel() { Upgrade(upgradeInfo.size()); }
};

}  // namespace GameScripts
