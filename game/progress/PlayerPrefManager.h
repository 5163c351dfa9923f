#pragma once
#include <functional>
#include <string_view>

#include "game/progress/DateTime.h"
#include "game/progress/QuestName.h"
#include "game/progress/TouchButtonSize.h"
#include "game/progress/TrackingPropertyName.h"
#include "game/core/StartBonusItemType.h"
#include "game/core/PlayerName.h"
#include "game/core/SkillName.h"

namespace GameScripts {

// Typed access to the stored progress in engine::PlayerPrefs. Every single-key setter flushes at
// once; the quest progress setters write without a flush and the quest save calls Save() once.
class PlayerPrefManager {
public:
    using Clock = std::function<DateTime()>;
    // The source of "now" for stored dates (the trusted clock); an empty one restores the system clock.
    static void SetClock(Clock clock);
    static DateTime Now();

    static int GetCoin();
    static void SetCoin(int coin);
    static int GetGem();
    static void SetGem(int gem);
    static int numberSoul();
    static void numberSoul(int souls);
    // Never below the hero's origin health.
    static int GetCurrentHealth(PlayerName hero);
    static void SetCurrentHealth(PlayerName hero, int health);
    static PlayerName GetLastUnlockedChoosedPlayer();
    static void SetLastUnlockedChoosedPlayer(PlayerName hero);
    static bool CheckUnlockedPlayer(PlayerName hero);
    static void SetUnlockedPlayer(PlayerName hero, bool unlocked);
    static int GetTutorialStep();
    static void SetTutorialStep(int step);
    static bool GetLastBonusItemChoosed(StartBonusItemType type);
    static void SetLastBonusItemChoosed(StartBonusItemType type, bool chosen);
    // Absent: 15 minutes before now, nothing written.
    static DateTime GetLastWatchAdsGetCoin();
    static void SetLastWatchAdsGetCoin();
    static int GetShowMainMenuCount();
    static void SetShowMainMenuCount(int count);
    static bool IsPlayerRatedGame();
    static void SetPlayerRatedGame();
    // Volumes are stored as 1 minus the volume, so an absent key means full volume.
    static float GetSoundVolume();
    static void SetSoundVolume(float volume);
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    // Stored inverted: 0 is on, so an absent key means on.
    static bool isVibrateEnable();
    static void isVibrateEnable(bool enable);
    // Comfort and access; a fresh install has shake and flashes on, no colour-blind marks, medium buttons
    // and the right-handed layout.
    static bool isScreenShakeEnable();
    static void isScreenShakeEnable(bool enable);
    static bool isFlashEnable();
    static void isFlashEnable(bool enable);
    static bool isColourBlindMode();
    static void isColourBlindMode(bool enable);
    // A stored size outside the three reads as Medium.
    static TouchButtonSize GetTouchButtonSize();
    static void SetTouchButtonSize(TouchButtonSize size);
    static bool isLeftHanded();
    static void isLeftHanded(bool enable);

    // Keys of the daily rewards and the skill upgrades, written by their panels.
    // Absent: now is stored (and flushed) and the read returns now minus 1 day.
    static DateTime GetLastLoginTime();
    static void SetLastLoginTime(DateTime moment);
    static int GetDailyLoginCount();
    static void SetDailyLoginCount(int count);
    // Absent: now is stored (and flushed) and the read returns now minus 20 minutes.
    static DateTime GetLastReceivedGift();
    static void SetLastReceivedGift(DateTime moment);
    static int GetUpgradeNumber(SkillName skill);
    static void SetUpgradeNumber(SkillName skill, int upgrades);

    // Day marks of the date-gated advert, written without a flush: "datefuture" once (or again
    // when it is not a valid day), "datenow" every time.
    static void MarkAdvertDays(DateTime advertStartDay);
    // Both marks present and valid, and today's mark later than the start day.
    static bool IsPastAdvertStartDay();

    // Quest progress: no flush here, see Save().
    static int GetTotalValue(TrackingPropertyName property);
    static void SetTotalValue(TrackingPropertyName property, int total);
    static bool GetSubQuestComplete(QuestName quest, int subQuest);
    static void SetSubQuestComplete(QuestName quest, int subQuest, bool complete);
    static int GetSubQuestProp(QuestName quest, int subQuest, int property);
    static void SetSubQuestProp(QuestName quest, int subQuest, int property, int value);
    // The one flush after a batch of writes.
    static void Save();
};

}  // namespace GameScripts
