// The hero skill table (heroes/skills.json): every hero's actions, level tables and prices, then read at
// stored upgrade levels from the lowest int to far past the table's end, and upgraded.
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/skills/HeroSkillLibrary.h"

namespace {
using namespace GameScripts;

void ReadAtLevel(PlayerName hero, int level) {
    auto info = HeroSkillLibrary::Get(hero);
    auto& skills = *info->skillData;
    for (BaseSkillInfo* skill :
         std::initializer_list<BaseSkillInfo*>{&skills.baseAttack, &skills.skill1, &skills.skill2})
        skill->upgradeNumber(level);
    (void)info->isUnlocked();
    (void)info->currentUpgradePriceSkill0();
    (void)info->currentUpgradePriceSkill1();
    (void)info->currentUpgradePriceSkill2();
    info->UpgradeBaseAttack();
    info->UpgradeSkill1();
    info->UpgradeSkill2();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    // Stored levels are whatever the progress file holds, so the ends of int are among them.
    for (int level : {std::numeric_limits<int>::min(), -1, 0, 3, 1000, std::numeric_limits<int>::max()}) {
        HeroSkillLibrary::LoadText("fuzz.json", text);
        for (int h = 0; h < kPlayerNameCount; ++h) ReadAtLevel(static_cast<PlayerName>(h), level);
    }
    HeroSkillLibrary::Clear();
    engine::PlayerPrefs::Close();
    return 0;
}
