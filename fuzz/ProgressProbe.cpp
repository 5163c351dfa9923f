/*
 * Exercises the saved progress after a fuzzer has put its input into the store: it reads the
 * values through PlayerPrefManager, checks the ranges of some, then writes and reads back.
 * ProbeProgress expects PlayerPrefs to be open on ProgressFolder() already, because it reopens
 * that folder to verify the flush.
 */
#include "fuzz/ProgressProbe.h"

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/progress/PlayerPrefManager.h"

namespace fuzz {

namespace {

using namespace GameScripts;
using engine::PlayerPrefs;

// Most results are dropped, since the point is that reading survives whatever the store holds;
// only volumes and the button size have a range to check.
void ReadEveryValue() {
    (void)PlayerPrefManager::GetCoin();
    (void)PlayerPrefManager::GetGem();
    (void)PlayerPrefManager::numberSoul();
    for (int h = 0; h < kPlayerNameCount; ++h) {
        (void)PlayerPrefManager::GetCurrentHealth(static_cast<PlayerName>(h));
        (void)PlayerPrefManager::CheckUnlockedPlayer(static_cast<PlayerName>(h));
    }
    (void)PlayerPrefManager::GetLastUnlockedChoosedPlayer();
    (void)PlayerPrefManager::GetTutorialStep();
    for (int b = 0; b < 4; ++b)
        (void)PlayerPrefManager::GetLastBonusItemChoosed(static_cast<StartBonusItemType>(b));
    (void)PlayerPrefManager::GetLastWatchAdsGetCoin();
    (void)PlayerPrefManager::GetShowMainMenuCount();
    (void)PlayerPrefManager::IsPlayerRatedGame();
    float sound = PlayerPrefManager::GetSoundVolume(), music = PlayerPrefManager::GetMusicVolume();
    // Written as comparisons that must hold, so a NaN volume fails as well.
    Require(sound >= 0 && sound <= 1 && music >= 0 && music <= 1, "volumes read between 0 and 1");
    (void)PlayerPrefManager::isVibrateEnable();
    (void)PlayerPrefManager::isScreenShakeEnable();
    (void)PlayerPrefManager::isFlashEnable();
    (void)PlayerPrefManager::isColourBlindMode();
    (void)PlayerPrefManager::isLeftHanded();
    const int size = static_cast<int>(PlayerPrefManager::GetTouchButtonSize());
    // The size is used as a plain number here because an enum cast from a stored integer could lie
    // outside its named values.
    Require(size >= 0 && size < kTouchButtonSizeCount, "a button size is one of the three");
    (void)PlayerPrefManager::GetLastLoginTime().ToDayText();
    (void)PlayerPrefManager::GetDailyLoginCount();
    (void)PlayerPrefManager::GetLastReceivedGift().ToDayText();
    for (int s = 0; s < kSkillNameCount; ++s)
        (void)PlayerPrefManager::GetUpgradeNumber(static_cast<SkillName>(s));
    (void)PlayerPrefManager::IsPastAdvertStartDay();
    for (int p = 0; p < kTrackingPropertyNameCount; ++p)
        (void)PlayerPrefManager::GetTotalValue(static_cast<TrackingPropertyName>(p));
    // Each quest is probed at its first sub-quest and first property only.
    for (int q = 0; q < kQuestNameCount; ++q) {
        (void)PlayerPrefManager::GetSubQuestComplete(static_cast<QuestName>(q), 0);
        (void)PlayerPrefManager::GetSubQuestProp(static_cast<QuestName>(q), 0, 0);
    }
}

}  // namespace

const std::filesystem::path& ProgressFolder() {
    static const std::filesystem::path folder = ScratchFolder() / "data";
    return folder;
}

void FixProgressClock() {
    // A constant time makes reads that depend on the clock repeat exactly when the same input is
    // run again.
    PlayerPrefManager::SetClock([] { return *DateTime::FromCivil(2026, 12, 23, 8); });
}

void ProbeProgress() {
    // Reading comes before the writes below, so it sees the input's values and not ones set here.
    ReadEveryValue();
    PlayerPrefManager::MarkAdvertDays(*DateTime::FromCivil(2020, 6, 19));
    PlayerPrefManager::SetSoundVolume(0.5f);
    // A store that flushed keeps what it wrote.
    PlayerPrefs::SetInt("fuzzProbe", 7);
    // A failed save or a store that is not persistent promises nothing, so the check is skipped.
    // Otherwise the folder is opened again, so that the 7 has to come from what was flushed.
    if (PlayerPrefs::Save() && PlayerPrefs::Store().IsPersistent()) {
        PlayerPrefs::Open(ProgressFolder());
        Require(PlayerPrefs::GetInt("fuzzProbe") == 7, "a flushed write is read back");
    }
}

}  // namespace fuzz
