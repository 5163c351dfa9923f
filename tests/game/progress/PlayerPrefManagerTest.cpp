/*
 * Tests the typed layer over the stored preferences: the key and the raw value each setter leaves,
 * and how getters treat missing, odd or out-of-range numbers. Tests write through
 * PlayerPrefManager and look at the raw entry through PlayerPrefs, or plant a raw value and read
 * it back through the manager. Relaunch opens a second store on the same folder, so it shows what
 * has reached the file, while Pending counts the writes still waiting. Single-key setters flush
 * themselves; quest progress, totals and day marks wait for a Save. The last tests fix the
 * spelling of composed keys, because stored progress is found again by that spelling alone.
 */
#include "game/progress/PlayerPrefManager.h"

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "game/progress/PrefKeys.h"
#include "tests/game/progress/ProgressFixture.h"

using namespace GameScripts;
using engine::PlayerPrefs;
using testing_support::ProgressTest;

namespace {

using PPM = PlayerPrefManager;

constexpr PlayerName kHeroes[] = {PlayerName::Raven, PlayerName::Edger, PlayerName::Thor, PlayerName::Kenshin,
                                  PlayerName::Worgen};

TEST_F(ProgressTest, AFreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(PPM::GetCoin(), 0);
    EXPECT_EQ(PPM::GetGem(), 0);
    EXPECT_EQ(PPM::numberSoul(), 0);
    EXPECT_EQ(PPM::GetLastUnlockedChoosedPlayer(), PlayerName::Raven);
    EXPECT_EQ(PPM::GetTutorialStep(), 0);  // ClickFight
    EXPECT_EQ(PPM::GetSoundVolume(), 1.0f);
    EXPECT_EQ(PPM::GetMusicVolume(), 1.0f);
    EXPECT_TRUE(PPM::isVibrateEnable());
    EXPECT_FALSE(PPM::IsPlayerRatedGame());
    EXPECT_EQ(PPM::GetShowMainMenuCount(), 0);
    const int origin[] = {5, 9, 11, 13, 15};
    for (PlayerName hero : kHeroes) {
        // The table is indexed by the hero's number, so its order has to follow the enumeration:
        // Raven 0 with 5, up to Worgen 4 with 15.
        EXPECT_EQ(PPM::GetCurrentHealth(hero), origin[static_cast<int>(hero)]) << EnumName(hero);
        EXPECT_FALSE(PPM::CheckUnlockedPlayer(hero));
    }
    for (int q = 0; q < kQuestNameCount; ++q)
        for (int sub = 0; sub < 5; ++sub) EXPECT_FALSE(PPM::GetSubQuestComplete(static_cast<QuestName>(q), sub));
    EXPECT_FALSE(PPM::GetLastBonusItemChoosed(StartBonusItemType::SkipZone1));
    EXPECT_EQ(PPM::GetUpgradeNumber(SkillName::WRATH), 0);
    EXPECT_EQ(PPM::GetTotalValue(TrackingPropertyName::Score), 0);
    // Reading a default must not store it. With nothing pending and no coin key, the getters above
    // have left the store as they found it.
    EXPECT_EQ(Pending(), 0u);
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
}

// The getter returns the larger of the stored number and the hero's origin. Worgen with 3 stored
// reads 15, with 20 stored reads 20, and Thor with -4 reads 11.
TEST_F(ProgressTest, HealthNeverReadsBelowTheHerosOrigin) {
    struct Case {
        PlayerName hero;
        int stored;
        int read;
    };
    for (Case c : {Case{PlayerName::Worgen, 3, 15}, Case{PlayerName::Worgen, 20, 20}, Case{PlayerName::Raven, 5, 5},
                   Case{PlayerName::Thor, -4, 11}, Case{PlayerName::Kenshin, 14, 14}, Case{PlayerName::Edger, 31, 31}}) {
        PPM::SetCurrentHealth(c.hero, c.stored);
        // The raw entry keeps the low number: the floor is applied on reading, not on writing.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CurrentHealth(c.hero)), c.stored);
        EXPECT_EQ(PPM::GetCurrentHealth(c.hero), c.read) << EnumName(c.hero) << " stored " << c.stored;
    }
}

// What is stored is 1 minus the volume after clamping it to 0..1. Setting 0.25 stores 0.75, and
// setting 1.5 counts as 1 and stores 0. A stored 0 therefore means full volume, which agrees with
// what a fresh install reads.
TEST_F(ProgressTest, VolumesAreStoredInvertedAndClamped) {
    struct Case {
        float set;
        float stored;
        float read;
    };
    for (Case c : {Case{0.25f, 0.75f, 0.25f}, Case{1.0f, 0.0f, 1.0f}, Case{0.0f, 1.0f, 0.0f}, Case{1.5f, 0.0f, 1.0f},
                   Case{-0.5f, 1.0f, 0.0f}}) {
        PPM::SetSoundVolume(c.set);
        PPM::SetMusicVolume(c.set);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("soundVolume"), c.stored) << c.set;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume"), c.stored) << c.set;
        EXPECT_FLOAT_EQ(PPM::GetSoundVolume(), c.read) << c.set;
        EXPECT_FLOAT_EQ(PPM::GetMusicVolume(), c.read) << c.set;
    }
    PlayerPrefs::SetFloat("soundVolume", 1.0f);  // a stored 1.0 is silence
    EXPECT_EQ(PPM::GetSoundVolume(), 0.0f);
    // 1 - (-3) would be 4, so the getter has to clamp as well; a raw value need not have come from
    // the setter.
    PlayerPrefs::SetFloat("soundVolume", -3.0f);  // out of range reads clamped
    EXPECT_EQ(PPM::GetSoundVolume(), 1.0f);
    // A NaN in the file (kept by SQLite as NULL) is no volume: full volume, with a log line.
    engine::LogCapture log;
    PlayerPrefs::SetFloat("musicVolume", std::numeric_limits<float>::quiet_NaN());
    // Saving and opening again sends the value through the file; without that the read would not
    // meet the form in which SQLite keeps it.
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(PPM::GetMusicVolume(), 1.0f);
    EXPECT_TRUE(log.Contains("stored musicVolume is not a number"));
}

// Zero means on, so an install without the key vibrates. Other numbers mean off, even -1, unlike
// the unlock flags, where a negative number counts as not set.
TEST_F(ProgressTest, VibrationIsOnOnlyWhenTheStoredNumberIsZero) {
    PPM::isVibrateEnable(false);
    EXPECT_EQ(PlayerPrefs::GetInt("isVibrateEnable"), 1);
    EXPECT_FALSE(PPM::isVibrateEnable());
    PPM::isVibrateEnable(true);
    EXPECT_EQ(PlayerPrefs::GetInt("isVibrateEnable"), 0);
    EXPECT_TRUE(PPM::isVibrateEnable());
    PlayerPrefs::SetInt("isVibrateEnable", -1);
    EXPECT_FALSE(PPM::isVibrateEnable());
}

// Shake and flash start on, so they are stored the other way round under keys ending in Off, where
// 1 means disabled. Colour-blind mode and left-handed play start off and are stored as they are.
TEST_F(ProgressTest, ComfortSettingsStartAsTheGameAlwaysWasAndReadBackWhatWasStored) {
    EXPECT_TRUE(PPM::isScreenShakeEnable());
    EXPECT_TRUE(PPM::isFlashEnable());
    EXPECT_FALSE(PPM::isColourBlindMode());
    EXPECT_FALSE(PPM::isLeftHanded());
    EXPECT_EQ(PPM::GetTouchButtonSize(), TouchButtonSize::Medium);
    EXPECT_EQ(Pending(), 0u) << "reading writes nothing";
    PPM::isScreenShakeEnable(false);
    PPM::isFlashEnable(false);
    PPM::isColourBlindMode(true);
    PPM::isLeftHanded(true);
    EXPECT_EQ(PlayerPrefs::GetInt("isScreenShakeOff"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isFlashOff"), 1);
    EXPECT_FALSE(PPM::isScreenShakeEnable());
    EXPECT_FALSE(PPM::isFlashEnable());
    EXPECT_TRUE(PPM::isColourBlindMode());
    EXPECT_TRUE(PPM::isLeftHanded());
    // Medium is also the default, so it comes last: reading it after Large shows that it was
    // really written.
    for (TouchButtonSize size : {TouchButtonSize::Small, TouchButtonSize::Large, TouchButtonSize::Medium}) {
        PPM::SetTouchButtonSize(size);
        EXPECT_EQ(PPM::GetTouchButtonSize(), size);
    }
    // Takes the numbers just outside the three sizes and one far away; all of them fall back to
    // Medium instead of being cast to a size that does not exist.
    for (int stray : {-1, 3, 1000}) {
        PlayerPrefs::SetInt("touchButtonSize", stray);
        EXPECT_EQ(PPM::GetTouchButtonSize(), TouchButtonSize::Medium) << stray;
    }
}

TEST_F(ProgressTest, FlagsAreWrittenAsOneAndZeroAndReadAsGreaterThanZero) {
    PPM::SetUnlockedPlayer(PlayerName::Thor, true);
    EXPECT_EQ(PlayerPrefs::GetInt("unlockThor"), 1);
    PPM::SetUnlockedPlayer(PlayerName::Thor, false);
    EXPECT_EQ(PlayerPrefs::GetInt("unlockThor"), 0);
    PPM::SetLastBonusItemChoosed(StartBonusItemType::Magnet, true);
    EXPECT_EQ(PlayerPrefs::GetInt("StartBonusItemType_Magnet"), 1);
    PPM::SetPlayerRatedGame();
    EXPECT_EQ(PlayerPrefs::GetInt("isRated"), 1);

    // Only the sign matters on reading: 2 unlocks just as 1 does, and -1 stays locked just as 0
    // does.
    for (auto [stored, unlocked] : {std::pair{2, true}, {1, true}, {0, false}, {-1, false}}) {
        PlayerPrefs::SetInt("unlockEdger", stored);
        EXPECT_EQ(PPM::CheckUnlockedPlayer(PlayerName::Edger), unlocked) << stored;
    }
}

// Two keys that differ from the right one only in case are set first, so a store that ignored case
// would unlock the hero too early.
TEST_F(ProgressTest, EnumerationNamesInKeysAreCaseSensitive) {
    PlayerPrefs::SetInt("unlockkenshin", 1);
    PlayerPrefs::SetInt("UNLOCKKENSHIN", 1);
    EXPECT_FALSE(PPM::CheckUnlockedPlayer(PlayerName::Kenshin));
    PlayerPrefs::SetInt("unlockKenshin", 1);
    EXPECT_TRUE(PPM::CheckUnlockedPlayer(PlayerName::Kenshin));
}

TEST_F(ProgressTest, TheChosenHeroIsStoredByNumberAndAStrayNumberMeansRaven) {
    PPM::SetLastUnlockedChoosedPlayer(PlayerName::Worgen);
    EXPECT_EQ(PlayerPrefs::GetInt("currentPlayer"), 4);
    EXPECT_EQ(PPM::GetLastUnlockedChoosedPlayer(), PlayerName::Worgen);
    engine::LogCapture log;
    // 5 is the first number past Worgen's 4. Each stray read falls back to Raven and leaves one
    // log line, which makes the three counted below.
    for (int stray : {5, -1, 1000}) {
        PlayerPrefs::SetInt("currentPlayer", stray);
        EXPECT_EQ(PPM::GetLastUnlockedChoosedPlayer(), PlayerName::Raven) << stray;
    }
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Calls one setter at a time and checks twice. An empty pending count would also be seen if the
// setter had written nothing, so a second store must find the key in the file as well.
TEST_F(ProgressTest, EverySingleKeySetterFlushesAtOnce) {
    struct Case {
        const char* key;
        std::function<void()> write;
    };
    // The key is the literal text expected on disk, not one composed by PrefKeys, so a changed
    // spelling fails here too. A setter without a row in this list is not covered by the test.
    const std::vector<Case> cases = {
        {"coin", [] { PPM::SetCoin(120); }},
        {"gem", [] { PPM::SetGem(7); }},
        {"numberSoul", [] { PPM::numberSoul(3); }},
        {"ThorcurrentHealth", [] { PPM::SetCurrentHealth(PlayerName::Thor, 12); }},
        {"currentPlayer", [] { PPM::SetLastUnlockedChoosedPlayer(PlayerName::Edger); }},
        {"unlockWorgen", [] { PPM::SetUnlockedPlayer(PlayerName::Worgen, true); }},
        {"tutorialStep", [] { PPM::SetTutorialStep(4); }},
        {"StartBonusItemType_Shield", [] { PPM::SetLastBonusItemChoosed(StartBonusItemType::Shield, true); }},
        {"lastWatchAdsGetCoin1", [] { PPM::SetLastWatchAdsGetCoin(); }},
        {"showMainMenuCount", [] { PPM::SetShowMainMenuCount(2); }},
        {"isRated", [] { PPM::SetPlayerRatedGame(); }},
        {"soundVolume", [] { PPM::SetSoundVolume(0.5f); }},
        {"musicVolume", [] { PPM::SetMusicVolume(0.5f); }},
        {"isVibrateEnable", [] { PPM::isVibrateEnable(false); }},
        {"lastLoginTime", [this] { PPM::SetLastLoginTime(now); }},
        {"dailyLoginCount", [] { PPM::SetDailyLoginCount(2); }},
        {"lastReceivedGift", [this] { PPM::SetLastReceivedGift(now); }},
        {"FEASTupgradeNumber", [] { PPM::SetUpgradeNumber(SkillName::FEAST, 1); }},
        {"isScreenShakeOff", [] { PPM::isScreenShakeEnable(false); }},
        {"isFlashOff", [] { PPM::isFlashEnable(false); }},
        {"isColourBlindMode", [] { PPM::isColourBlindMode(true); }},
        {"touchButtonSize", [] { PPM::SetTouchButtonSize(TouchButtonSize::Small); }},
        {"isLeftHanded", [] { PPM::isLeftHanded(true); }},
    };
    for (const Case& c : cases) {
        // One case is finished before the next begins; otherwise a later setter's flush could
        // carry out an earlier one's waiting write and hide that it did not flush.
        c.write();
        EXPECT_EQ(Pending(), 0u) << c.key;
        EXPECT_TRUE(Relaunch().HasKey(c.key)) << c.key;
    }
}

TEST_F(ProgressTest, QuestWritesWaitForTheOneSave) {
    PPM::SetTotalValue(TrackingPropertyName::KillMonsterCount, 40);
    PPM::SetSubQuestComplete(QuestName::Q3, 0, true);
    PPM::SetSubQuestProp(QuestName::Q3, 0, 1, 17);
    PPM::MarkAdvertDays(At(2020, 6, 19));  // day marks wait for the next flush too
    // The total, the flag and the property make three; marking the advert days adds two more
    // entries, of which datefuture is read back below.
    EXPECT_EQ(Pending(), 5u);
    // The write is still in memory only, so a launch at this moment would not see it.
    EXPECT_FALSE(Relaunch().HasKey("Q3Sub0Prop1"));
    PPM::Save();
    EXPECT_EQ(Pending(), 0u);
    // One Save has to bring over the whole group, so a quest's flag and its values reach the file
    // together.
    engine::PrefsStore later = Relaunch();
    EXPECT_EQ(later.GetInt("totalKillMonsterCount"), 40);
    EXPECT_EQ(later.GetInt("Q3Sub0isComplete"), 1);
    EXPECT_EQ(later.GetInt("Q3Sub0Prop1"), 17);
    EXPECT_EQ(later.GetString("datefuture"), "20200619");
    // The same values read through the manager, to show that getters and setters agree on the
    // keys.
    EXPECT_TRUE(PPM::GetSubQuestComplete(QuestName::Q3, 0));
    EXPECT_EQ(PPM::GetSubQuestProp(QuestName::Q3, 0, 1), 17);
    EXPECT_EQ(PPM::GetTotalValue(TrackingPropertyName::KillMonsterCount), 40);
}

// These strings are what earlier installs have on disk. Changing how a key is put together, or
// renaming an enumeration value used in one, would make the stored entry unreachable.
TEST(PrefKeysTest, ComposedKeysSpellTheDeclaredNames) {
    struct Case {
        std::string key;
        const char* expected;
    };
    for (const Case& c : {
             Case{PrefKeys::Unlock(PlayerName::Thor), "unlockThor"},
             Case{PrefKeys::CurrentHealth(PlayerName::Raven), "RavencurrentHealth"},
             Case{PrefKeys::UpgradeNumber(SkillName::GHOSTSHIP), "GHOSTSHIPupgradeNumber"},
             Case{PrefKeys::UpgradeNumber(SkillName::Char2BaseAttack), "Char2BaseAttackupgradeNumber"},
             Case{PrefKeys::StartBonusItem(StartBonusItemType::SkipZone1), "StartBonusItemType_SkipZone1"},
             Case{PrefKeys::Total(TrackingPropertyName::RunThroughPortalCount), "totalRunThroughPortalCount"},
             Case{PrefKeys::SubQuestProp(QuestName::Q3, 0, 1), "Q3Sub0Prop1"},
             Case{PrefKeys::SubQuestComplete(QuestName::Q20, 11), "Q20Sub11isComplete"},
             Case{PrefKeys::Download("com.example.game"), "DOWNLOAD_com.example.game"},
         }) {
        EXPECT_EQ(c.key, c.expected);
    }
}

// Every value of every enumeration used in keys has its own name, so no two keys collide.
template <typename E>
void ExpectDistinctNames(int count) {
    // A set drops repeats, so two values that share a name leave fewer entries than count. The
    // values have to run from 0 to count - 1 without gaps.
    std::set<std::string_view> names;
    for (int i = 0; i < count; ++i) {
        std::string_view name = EnumName(static_cast<E>(i));
        EXPECT_FALSE(name.empty()) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(count));
    // The number just past the end must have no name; if it has one, the count constant is behind
    // the enumeration and the new value went unchecked.
    EXPECT_TRUE(EnumName(static_cast<E>(count)).empty());
}

TEST(PrefKeysTest, EachEnumerationValueHasItsOwnName) {
    ExpectDistinctNames<PlayerName>(kPlayerNameCount);
    ExpectDistinctNames<SkillName>(kSkillNameCount);
    ExpectDistinctNames<StartBonusItemType>(kStartBonusItemTypeCount);
    ExpectDistinctNames<QuestName>(kQuestNameCount);
    ExpectDistinctNames<TrackingPropertyName>(kTrackingPropertyNameCount);
    // Distinct names could still be misspelt, so a few are compared with their literal text.
    EXPECT_EQ(EnumName(SkillName::WRATH), "WRATH");
    EXPECT_EQ(EnumName(QuestName::Q20), "Q20");
    EXPECT_EQ(EnumName(TrackingPropertyName::HighestCombo), "HighestCombo");
}

}  // namespace
