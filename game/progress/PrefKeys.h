#pragma once
#include <string>
#include <string_view>

#include "game/progress/QuestName.h"
#include "game/progress/TrackingPropertyName.h"
#include "game/core/StartBonusItemType.h"
#include "game/core/PlayerName.h"
#include "game/core/SkillName.h"

// Every key of the stored progress. The texts and the enumeration names inside composed keys are
// the stored format: changing one loses the players' progress under it.
namespace GameScripts::PrefKeys {

inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kGem = "gem";
inline constexpr std::string_view kNumberSoul = "numberSoul";
inline constexpr std::string_view kCurrentPlayer = "currentPlayer";
inline constexpr std::string_view kTutorialStep = "tutorialStep";
inline constexpr std::string_view kLastWatchAdsGetCoin = "lastWatchAdsGetCoin1";
inline constexpr std::string_view kLastLoginTime = "lastLoginTime";
inline constexpr std::string_view kDailyLoginCount = "dailyLoginCount";
inline constexpr std::string_view kLastReceivedGift = "lastReceivedGift";
inline constexpr std::string_view kDateFuture = "datefuture";
inline constexpr std::string_view kDateNow = "datenow";
inline constexpr std::string_view kShowMainMenuCount = "showMainMenuCount";
inline constexpr std::string_view kIsRated = "isRated";
inline constexpr std::string_view kSoundVolume = "soundVolume";
inline constexpr std::string_view kMusicVolume = "musicVolume";
inline constexpr std::string_view kIsVibrateEnable = "isVibrateEnable";
// Comfort and access. The switches that are on by default are stored inverted (1 = off), so an absent key
// keeps the game as it always was.
inline constexpr std::string_view kIsScreenShakeOff = "isScreenShakeOff";
inline constexpr std::string_view kIsFlashOff = "isFlashOff";
inline constexpr std::string_view kIsColourBlindMode = "isColourBlindMode";
inline constexpr std::string_view kTouchButtonSize = "touchButtonSize";
inline constexpr std::string_view kIsLeftHanded = "isLeftHanded";
inline constexpr std::string_view kCachedAds = "CACHED_ADS";

std::string Unlock(PlayerName hero);            // "unlockThor"
std::string CurrentHealth(PlayerName hero);     // "RavencurrentHealth"
std::string UpgradeNumber(SkillName skill);     // "TIDEupgradeNumber"
std::string StartBonusItem(StartBonusItemType type);  // "StartBonusItemType_Shield"
std::string Total(TrackingPropertyName property);     // "totalScore"
std::string SubQuestComplete(QuestName quest, int subQuest);            // "Q3Sub0isComplete"
std::string SubQuestProp(QuestName quest, int subQuest, int property);  // "Q3Sub0Prop1"
std::string Download(std::string_view packageName);                     // "DOWNLOAD_" + package

}  // namespace GameScripts::PrefKeys
