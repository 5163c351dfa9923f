#pragma once
#include <vector>

#include "game/skills/BaseSkillInfo.h"

namespace GameScripts {

// Skill 1 or skill 2 of a hero: paid with mana, lasting its level's duration.
struct SkillInfo : BaseSkillInfo {
    // When the skill's attack fires.
    enum class TriggerType : int {
        TriggerOnUse = 0,         // at once when the skill is used
        TriggerByBaseAttack = 1,  // from each base-attack animation event while the skill lasts, instead of the plain hit
        TriggerCustom = 2,        // only by the hero's kit
    };
    struct UpgradeInfo {
        int price = 0;  // the cost of reaching this level
        float duration = 0;
        int addtionalDataInt1 = 0;  // a number of the kit's own (Worgen: wolves)
    };

    float manaCost = 100;
    bool canUseWithBaseAttack = true;  // false: the base attack is blocked while the skill lasts
    bool invincibleDuringUse = false;  // the hero is protected while the skill lasts
    bool isControlMove = false;        // the player cannot steer the hero while the skill lasts
    TriggerType triggerType = TriggerType::TriggerOnUse;
    std::vector<UpgradeInfo> upgradeInfo;  // level 0 first

    // The current level's entries; 0 without a table.
    float duration() {
        const UpgradeInfo* level = CurrentEntry(upgradeInfo);
        return level ? level->duration : 0.f;
    }
    int addtionalDataInt1() {
        const UpgradeInfo* level = CurrentEntry(upgradeInfo);
        return level ? level->addtionalDataInt1 : 0;
    }
    // The price of the next level; 0 without a table.
    int currentUpgradePrice() { return NextPrice(upgradeInfo); }
    bool isMaxLevel() { return AtLastLevel(upgradeInfo.size()); }
    void UpgradeLevel() { Upgrade(upgradeInfo.size()); }
};

}  // namespace GameScripts
