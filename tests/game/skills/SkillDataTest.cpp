/*
 * Checks the skill tables from three sides: how one skill turns its stored level into values and
 * prices, whether the shipped hero table is sound, and what the loader does with bad JSON. A level
 * lives in PlayerPrefs under the skill's enum name followed by "upgradeNumber"; a skill info reads
 * it on first use, caches it, and writes it back on an upgrade. Prefs must therefore be set before
 * the first read, and a case that needs another stored level needs a new info object.
 * HeroSkillLibrary hands out shared per-hero data, so both static stores are reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/skills/HeroActions.h"
#include "game/skills/HeroSkillLibrary.h"

using namespace GameScripts;

namespace {

// Resets the two static stores, so that neither saved levels and unlock flags nor cached library
// entries pass from one test to the next.
class SkillDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        HeroSkillLibrary::Clear();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        HeroSkillLibrary::Clear();
    }

    // Builds a skill with the given rows of price, duration and addtionalDataInt1. The name is
    // fixed, so infos made here share one prefs key while each keeps its own cache.
    static SkillInfo Skill(std::vector<SkillInfo::UpgradeInfo> levels) {
        SkillInfo s;
        s.skillName = SkillName::NINJUTSU;
        s.upgradeInfo = std::move(levels);
        return s;
    }
};

// ---- levels ----

TEST_F(SkillDataTest, TheLevelIsReadFromItsStoredKeyOnceAndCached) {
    engine::PlayerPrefs::SetInt("NINJUTSUupgradeNumber", 2);
    // Stored level 2 is a zero-based row index: it picks the third row, hence duration 7 and extra
    // value 3.
    SkillInfo s = Skill({{0, 5, 1}, {10, 6, 2}, {20, 7, 3}});
    EXPECT_EQ(s.upgradeNumber(), 2);
    EXPECT_FLOAT_EQ(s.duration(), 7);
    EXPECT_EQ(s.addtionalDataInt1(), 3);
    // Changing the store behind the object's back must not move the level it has already read.
    engine::PlayerPrefs::SetInt("NINJUTSUupgradeNumber", 0);
    EXPECT_EQ(s.upgradeNumber(), 2) << "cached";
}

// The stored level is clamped to the table: 7 becomes 2 and -3 becomes 0. The price is that of the
// following row, held at the last one, so level 0 asks 100, while levels 1 and 2 both give 250. At
// the last level the price therefore says nothing about whether an upgrade exists; isMaxLevel
// does.
TEST_F(SkillDataTest, LevelValuesAndPricesFollowTheTable) {
    struct Case {
        int stored;
        float duration;
        int nextPrice;
        bool max;
    };
    // Three levels priced 0 (never asked), 100 and 250.
    // The ends of int are what a damaged store can hold.
    for (Case c : {Case{0, 5, 100, false}, Case{1, 6, 250, false}, Case{2, 7, 250, true}, Case{7, 7, 250, true},
                   Case{-3, 5, 100, false}, Case{std::numeric_limits<int>::max(), 7, 250, true},
                   Case{std::numeric_limits<int>::min(), 5, 100, false}}) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetInt("NINJUTSUupgradeNumber", c.stored);
        // A new info for each case, because the previous one would keep its cached level.
        SkillInfo s = Skill({{0, 5, 0}, {100, 6, 0}, {250, 7, 0}});
        EXPECT_FLOAT_EQ(s.duration(), c.duration);
        EXPECT_EQ(s.currentUpgradePrice(), c.nextPrice);
        EXPECT_EQ(s.isMaxLevel(), c.max);
    }
}

// With a single row, level 0 is also the last level, so the next-row index is held at 0 and gives
// 400. The refused upgrade must not write the key either, or a level would be saved that nobody
// bought.
TEST_F(SkillDataTest, WithOneLevelTheNextPriceIsThatLevelsPriceAndThereIsNoUpgrade) {
    SkillInfo s = Skill({{400, 3, 0}});
    EXPECT_EQ(s.currentUpgradePrice(), 400);
    EXPECT_TRUE(s.isMaxLevel());
    s.UpgradeLevel();
    EXPECT_EQ(s.upgradeNumber(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("NINJUTSUupgradeNumber"));
}

TEST_F(SkillDataTest, AnUpgradeRaisesTheLevelByOneStoresItAndStopsAtTheLastLevel) {
    SkillInfo s = Skill({{0, 5, 0}, {100, 6, 0}, {250, 7, 0}});
    s.UpgradeLevel();
    EXPECT_EQ(s.upgradeNumber(), 1);
    EXPECT_EQ(PlayerPrefManager::GetUpgradeNumber(SkillName::NINJUTSU), 1);
    s.UpgradeLevel();
    // The third call finds level 2 of a three-row table and must leave both the cache and the
    // store there.
    s.UpgradeLevel();
    EXPECT_EQ(s.upgradeNumber(), 2) << "the last level";
    EXPECT_EQ(PlayerPrefManager::GetUpgradeNumber(SkillName::NINJUTSU), 2);

    // The upgrade has to start from the clamped level. From -4 the shown price is row 1's 100, so
    // the purchase must end at 1; adding one to the raw value would store -3.
    engine::PlayerPrefs::SetInt("NINJUTSUupgradeNumber", -4);
    SkillInfo corrupt = Skill({{0, 5, 0}, {100, 6, 0}, {250, 7, 0}});
    corrupt.UpgradeLevel();
    EXPECT_EQ(corrupt.upgradeNumber(), 1) << "a corrupt level buys what its price said: level 1";
}

// Base attack rows hold a price and the mana per hit. Damage comes from originDamage, so it stays
// 2 when the upgrade moves the mana from 5 to 8.
TEST_F(SkillDataTest, TheBaseAttacksManaPerHitFollowsItsLevelAndItsDamageDoesNot) {
    BaseAttackInfo a;
    a.skillName = SkillName::Char3BaseAttack;
    a.originDamage = 2;
    a.upgradeInfo = {{0, 5}, {500, 8}};
    EXPECT_FLOAT_EQ(a.manaRestorePerHit(), 5);
    a.UpgradeLevel();
    EXPECT_FLOAT_EQ(a.manaRestorePerHit(), 8);
    EXPECT_EQ(a.damage(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Char3BaseAttackupgradeNumber"), 1);
}

// With no rows there is no last index to clamp to, so each getter needs its own answer for an
// empty table. An upgrade has nowhere to go and leaves the level at 0.
TEST_F(SkillDataTest, EmptyTablesGiveZerosInsteadOfReadingOutside) {
    SkillInfo s = Skill({});
    EXPECT_FLOAT_EQ(s.duration(), 0);
    EXPECT_EQ(s.currentUpgradePrice(), 0);
    s.UpgradeLevel();
    EXPECT_EQ(s.upgradeNumber(), 0);
    BaseAttackInfo a;
    EXPECT_FLOAT_EQ(a.manaRestorePerHit(), 0);
}

// ---- the authored table ----

TEST_F(SkillDataTest, TheAuthoredTableIsSoundForEveryHero) {
    engine::LogCapture log;
    // Stops here on failure, since checks on fallback data would only bury the cause; the first
    // log line is shown as the reason.
    ASSERT_TRUE(HeroSkillLibrary::Load()) << (log.Lines().empty() ? "" : log.Lines().front());
    for (int i = 0; i < kPlayerNameCount; ++i) {
        const auto hero = static_cast<PlayerName>(i);
        SCOPED_TRACE(std::string(EnumName(hero)));
        auto info = HeroSkillLibrary::Get(hero);
        EXPECT_EQ(info->heroName, hero);
        // The names come in slot order: base attack, skill 1, skill 2. A mismatch would make a
        // slot save its level under another skill's key.
        const auto names = HeroActions(hero);
        SkillData& d = *info->skillData;
        EXPECT_EQ(d.baseAttack.skillName, names[0]);
        EXPECT_EQ(d.skill1.skillName, names[1]);
        EXPECT_EQ(d.skill2.skillName, names[2]);
        for (SkillInfo* s : {&d.skill1, &d.skill2}) {
            EXPECT_GT(s->manaCost, 0);
            ASSERT_FALSE(s->upgradeInfo.empty());
            // Starts at 1 to compare each row with the one before it. Equal prices fail too.
            for (size_t l = 1; l < s->upgradeInfo.size(); ++l)
                EXPECT_GT(s->upgradeInfo[l].price, s->upgradeInfo[l - 1].price) << "prices rise";
        }
        EXPECT_FALSE(d.baseAttack.upgradeInfo.empty());
        EXPECT_FALSE(info->skillIcon->baseAttack.empty());
        EXPECT_FALSE(info->skillIcon->skill1.empty());
        EXPECT_FALSE(info->skillIcon->skill2.empty());
        EXPECT_FALSE(info->skillIcon->skillOverlay.empty());
    }
    auto kenshin = HeroSkillLibrary::Data(PlayerName::Kenshin);
    EXPECT_EQ(kenshin->skill1.triggerType, SkillInfo::TriggerType::TriggerOnUse);
    EXPECT_EQ(kenshin->skill2.triggerType, SkillInfo::TriggerType::TriggerCustom);
    // SetUp left no stored level, so this reads row 0.
    EXPECT_EQ(HeroSkillLibrary::Data(PlayerName::Worgen)->skill2.addtionalDataInt1(), 3) << "wolves at level 0";
    EXPECT_GT(HeroSkillLibrary::Data(PlayerName::Thor)->skill2.duration(), 1) << "the cloud's fly-in and fly-out fit";
}

// Both accessors must return the same object, not equal copies. With copies, an upgrade bought on
// the page would leave the running skill on its old cached level. No load is requested here: the
// first Get fills the library.
TEST_F(SkillDataTest, TheSkillSystemAndTheUpgradePageShareOneHerosData) {
    auto page = HeroSkillLibrary::Get(PlayerName::Kenshin);
    auto system = HeroSkillLibrary::Data(PlayerName::Kenshin);
    EXPECT_EQ(page->skillData, system);
    const float before = system->skill1.duration();
    page->UpgradeSkill1();
    EXPECT_GT(system->skill1.duration(), before) << "the cached level moved for both";
    // After one upgrade the level is 1, so the next price is in row 2. This needs Kenshin's skill
    // 1 to have at least three rows.
    EXPECT_EQ(page->currentUpgradePriceSkill1(), system->skill1.upgradeInfo[2].price);
}

// Unlike a level, the unlock flag is not cached: the same Thor object changes its answer as soon
// as the flag is stored.
TEST_F(SkillDataTest, AFreeHeroIsAlwaysUnlockedAndAPricedOneByItsStoredFlag) {
    EXPECT_TRUE(HeroSkillLibrary::Get(PlayerName::Raven)->isUnlocked());
    auto thor = HeroSkillLibrary::Get(PlayerName::Thor);
    EXPECT_FALSE(thor->isUnlocked());
    EXPECT_EQ(thor->moneyType, MoneyType::Coin);
    PlayerPrefManager::SetUnlockedPlayer(PlayerName::Thor, true);
    EXPECT_TRUE(thor->isUnlocked());
    EXPECT_EQ(HeroSkillLibrary::Get(PlayerName::Kenshin)->moneyType, MoneyType::Gem);
}

TEST_F(SkillDataTest, ProblemsNameTheFileAndTheFieldAndFallBack) {
    // One faulty entry with many independent faults, to show that loading goes on past the first
    // problem. The overlays are well formed, and only Raven is listed, so Edger must be reported
    // as missing.
    const char* text = R"({
      "overlays": {"baseAttackOverlay": [{"circle": [0.5, 0.5], "radius": 0.5, "color": "#000000"}],
                   "skillOverlay": [{"circle": [0.5, 0.5], "radius": 0.5, "color": "#000000"}]},
      "heroes": {
        "Raven": {
          "isDeveloping": false, "moneyType": "Shells", "unlockPrice": 0,
          "skillData": {
            "baseAttack": {"skillName": "TIDE", "coolDown": -1, "upgradeInfo": []},
            "skill1": {"skillName": "TIDE", "manaCost": 0, "triggerType": "Whenever",
                       "upgradeInfo": [{"price": -5, "duration": 0}]},
            "skill2": {"skillName": "GHOSTSHIP", "upgradeInfo": [{"price": 0, "duration": "long"}]}
          },
          "skillIcon": {"baseAttack": [{"polygon": [[0, 0], [1, 1]], "color": "red"}],
                        "skill1": [{"circle": [0.5, 0.5], "radius": 0.4, "color": "#FFFFFF"}], "skill2": []}
        }
      }
    })";
    // The capture has to exist before the load whose messages it collects.
    engine::LogCapture log;
    EXPECT_FALSE(HeroSkillLibrary::LoadText("bad.json", text));
    for (const char* expected : {"bad.json: heroes.Raven.moneyType: unknown name \"Shells\"",
                                 "bad.json: heroes.Raven.skillData.baseAttack.skillName: expected \"RavenBaseAttack\"",
                                 "bad.json: heroes.Raven.skillData.baseAttack.coolDown: must not be negative",
                                 "bad.json: heroes.Raven.skillData.baseAttack.upgradeInfo: needs at least one level",
                                 "bad.json: heroes.Raven.skillData.skill1.manaCost: must be above 0",
                                 "bad.json: heroes.Raven.skillData.skill1.triggerType: unknown name \"Whenever\"",
                                 "bad.json: heroes.Raven.skillData.skill1.upgradeInfo[0].price: must not be negative",
                                 "bad.json: heroes.Raven.skillData.skill1.upgradeInfo[0].duration: must be above 0",
                                 "bad.json: heroes.Raven.skillData.skill2.upgradeInfo[0].duration: expected a number",
                                 "bad.json: heroes.Raven.skillIcon.baseAttack[0].polygon: expected at least 3 points",
                                 "bad.json: heroes.Raven.skillIcon.baseAttack[0].color: expected a colour",
                                 "bad.json: heroes.Raven.skillIcon.skill2: expected a list of shapes",
                                 "bad.json: heroes.Edger: missing"})
        EXPECT_TRUE(log.Contains(expected)) << expected;

    auto raven = HeroSkillLibrary::Get(PlayerName::Raven);
    EXPECT_EQ(raven->moneyType, MoneyType::Coin);
    // A wrong name is replaced rather than kept, because the name forms the prefs key: "TIDE" here
    // would tie the base attack's level to the key skill 1 was also given.
    EXPECT_EQ(raven->skillData->baseAttack.skillName, SkillName::RavenBaseAttack) << "the slot's own key";
    EXPECT_FLOAT_EQ(raven->skillData->baseAttack.coolDown, 0.5f);
    EXPECT_FLOAT_EQ(raven->skillData->skill1.manaCost, 100);
    EXPECT_EQ(raven->skillData->skill1.triggerType, SkillInfo::TriggerType::TriggerOnUse);
    // The negative price -5 falls back to 0. The table has one row, so that row is also the next
    // price.
    EXPECT_EQ(raven->skillData->skill1.currentUpgradePrice(), 0);
    EXPECT_TRUE(HeroSkillLibrary::Get(PlayerName::Edger)->isDeveloping) << "a hero without an entry is not offered";
}

// When nothing can be parsed, Get still returns an entry for each hero, marked as in development,
// so callers need no null check in this case.
TEST_F(SkillDataTest, AnUnreadableTableLeavesEveryHeroInDevelopment) {
    engine::LogCapture log;
    EXPECT_FALSE(HeroSkillLibrary::LoadText("broken.json", "{ not json"));
    EXPECT_TRUE(log.Contains("broken.json: is not valid JSON"));
    for (int i = 0; i < kPlayerNameCount; ++i) EXPECT_TRUE(HeroSkillLibrary::Get(static_cast<PlayerName>(i))->isDeveloping);
    EXPECT_TRUE(HeroSkillLibrary::Get(static_cast<PlayerName>(9))->isDeveloping);
}

}  // namespace
