#pragma once
#include <memory>
#include <string>

#include "game/skills/MoneyType.h"
#include "game/core/PlayerName.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillIcon.h"

namespace GameScripts {

// One hero as the hero row and the upgrade page see him: unlock price, description, pictures and actions.
struct PlayerUpgradeInfo {
    bool isDeveloping = true;  // not playable yet: shown as coming soon
    PlayerName heroName = PlayerName::Raven;
    MoneyType moneyType = MoneyType::Coin;
    int unlockPrice = 0;  // 0 or less: free
    std::string heroDescription;
    std::shared_ptr<SkillIcon> skillIcon = std::make_shared<SkillIcon>();
    std::shared_ptr<SkillData> skillData = std::make_shared<SkillData>();

    // Free heroes are always unlocked; the others by their stored flag.
    bool isUnlocked() const;
    // Prices of the next level of the base attack, skill 1 and skill 2.
    int currentUpgradePriceSkill0() const { return skillData->baseAttack.currentUpgradePrice(); }
    int currentUpgradePriceSkill1() const { return skillData->skill1.currentUpgradePrice(); }
    int currentUpgradePriceSkill2() const { return skillData->skill2.currentUpgradePrice(); }
    // One level up, stored at once; nothing at the last level. The caller takes the money.
    void UpgradeBaseAttack() const { skillData->baseAttack.UpgradeLevel(); }
    void UpgradeSkill1() const { skillData->skill1.UpgradeLevel(); }
    void UpgradeSkill2() const { skillData->skill2.UpgradeLevel(); }
};

}  // namespace GameScripts
