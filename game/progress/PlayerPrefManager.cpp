/*
 * Gives typed access to the player's stored progress and settings, with the key names taken from
 * PrefKeys. Getters turn raw integers and texts into flags, enumerations, volumes and dates, and
 * several replace missing or malformed values with a default. Most setters save at once through
 * the Write helpers; the advert days, property totals and sub-quest values are only set, and their
 * callers finish with Save(). Times that mean "now" come from Now(), so a clock given to
 * SetClock() governs them all.
 */
#include "game/progress/PlayerPrefManager.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Shared.h"
#include "game/progress/PrefKeys.h"

namespace GameScripts {

namespace {

using engine::PlayerPrefs;
using namespace std::chrono_literals;

// Health at the start of a run before any upgrade, by hero (originChar0Health .. originChar4Health).
constexpr std::array<int, kPlayerNameCount> kOriginHealth = {5, 9, 11, 13, 15};
// These ages say how far in the past a missing date is taken to lie, so that a first-time player
// is treated as having waited that long already.
constexpr auto kLastWatchAdsDefaultAge = 15min;
constexpr auto kLastLoginDefaultAge = 24h;
constexpr auto kLastGiftDefaultAge = 20min;

// While the slot holds no clock, Now() falls back to the system clock.
PlayerPrefManager::Clock& ClockSlot() {
    static game::Shared<PlayerPrefManager::Clock> clock;
    return clock.get();
}

// Saves after each single value. Code that changes many values in a row should set them directly
// and save once, as the sub-quest setters allow.
void WriteInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

void WriteFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
    PlayerPrefs::Save();
}

void WriteTickDate(std::string_view key, DateTime moment) {
    PlayerPrefs::SetString(key, moment.ToTickText());
    PlayerPrefs::Save();
}

// Zero and negative numbers both read as false.
bool ReadFlag(std::string_view key) { return PlayerPrefs::GetInt(key) > 0; }

// Empty when absent; text that is no tick date reads as the earliest moment, so any "has enough
// time passed" test succeeds.
std::optional<DateTime> ReadTickDate(std::string_view key) {
    // The presence check keeps an absent date apart from an unreadable one: the first returns
    // empty and lets the caller choose a default, the second returns the earliest moment.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = PlayerPrefs::GetString(key);
    if (auto moment = DateTime::ParseTickText(text)) return moment;
    engine::Log::Warning("progress: stored {} \"{}\" is not a date; reading it as 0001-01-01", key, text);
    return DateTime{};
}

// A tick date whose absence stores now and reads as now minus `age`.
DateTime ReadTickDateOrStart(std::string_view key, DateTime::Ticks age) {
    // Unreadable text also returns here, as the earliest moment, and is left in the store; only a
    // missing key starts the count below.
    if (auto moment = ReadTickDate(key)) return *moment;
    DateTime now = PlayerPrefManager::Now();
    WriteTickDate(key, now);
    // The first call and later ones differ. With an age of 20 minutes, a first read at 12:00
    // stores 12:00 but returns 11:40; a read at 12:05 then returns 12:00.
    return now - age;
}

// Empty when absent or malformed; a malformed one is logged with what happens instead.
std::optional<DateTime> ReadDay(std::string_view key, std::string_view instead) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = PlayerPrefs::GetString(key);
    auto day = DateTime::ParseDayText(text);
    // The caller describes its own fallback in `instead`, because this helper returns empty in
    // both cases and does not know what follows.
    if (!day) engine::Log::Warning("progress: stored {} \"{}\" is not a yyyyMMdd day; {}", key, text, instead);
    return day;
}

// The store gives back a NaN that was written (SQLite keeps it as NULL); a volume must be a number.
float ReadInvertedVolume(std::string_view key) {
    // The store holds how far the volume is turned down, so 0 means full volume and 0.3 reads as
    // 0.7.
    const float stored = PlayerPrefs::GetFloat(key);
    if (std::isnan(stored)) {
        engine::Log::Warning("progress: stored {} is not a number; reading it as full volume", key);
        return 1.0f;
    }
    // Keeps a stored number outside 0..1 from leaving the range: -0.5 would give 1.5 and reads as
    // 1.
    return engine::Mathf::Clamp01(1.0f - stored);
}

void WriteInvertedVolume(std::string_view key, float volume) {
    // Clamped after the inversion, so a volume of 1.2 is stored as 0, the same as full volume.
    WriteFloat(key, engine::Mathf::Clamp01(1.0f - volume));
}

}  // namespace

void PlayerPrefManager::SetClock(Clock clock) { ClockSlot() = std::move(clock); }

// Use this rather than DateTime::SystemNow() for anything compared with stored dates, or a
// replaced clock would apply to one side only.
DateTime PlayerPrefManager::Now() {
    const Clock& clock = ClockSlot();
    return clock ? clock() : DateTime::SystemNow();
}

int PlayerPrefManager::GetCoin() { return PlayerPrefs::GetInt(PrefKeys::kCoin); }
void PlayerPrefManager::SetCoin(int coin) { WriteInt(PrefKeys::kCoin, coin); }
int PlayerPrefManager::GetGem() { return PlayerPrefs::GetInt(PrefKeys::kGem); }
void PlayerPrefManager::SetGem(int gem) { WriteInt(PrefKeys::kGem, gem); }
int PlayerPrefManager::numberSoul() { return PlayerPrefs::GetInt(PrefKeys::kNumberSoul); }
void PlayerPrefManager::numberSoul(int souls) { WriteInt(PrefKeys::kNumberSoul, souls); }

int PlayerPrefManager::GetCurrentHealth(PlayerName hero) {
    auto i = static_cast<size_t>(hero);
    // A hero beyond the table has a starting health of 0, leaving the stored value to decide
    // unless it is negative.
    int origin = i < kOriginHealth.size() ? kOriginHealth[i] : 0;
    // The starting health is a floor: for a hero who starts with 9, a stored 4 reads as 9 and a
    // stored 12 as 12.
    return std::max(PlayerPrefs::GetInt(PrefKeys::CurrentHealth(hero)), origin);
}

void PlayerPrefManager::SetCurrentHealth(PlayerName hero, int health) {
    WriteInt(PrefKeys::CurrentHealth(hero), health);
}

PlayerName PlayerPrefManager::GetLastUnlockedChoosedPlayer() {
    int stored = PlayerPrefs::GetInt(PrefKeys::kCurrentPlayer);
    // The range is checked before the cast, so callers can rely on getting a declared hero. A bad
    // number is not corrected in the store, and the warning comes again at each read until a hero
    // is set.
    if (stored >= 0 && stored < kPlayerNameCount) return static_cast<PlayerName>(stored);
    engine::Log::Warning("progress: stored currentPlayer {} is no hero; choosing Raven", stored);
    return PlayerName::Raven;
}

void PlayerPrefManager::SetLastUnlockedChoosedPlayer(PlayerName hero) {
    WriteInt(PrefKeys::kCurrentPlayer, static_cast<int>(hero));
}

bool PlayerPrefManager::CheckUnlockedPlayer(PlayerName hero) { return ReadFlag(PrefKeys::Unlock(hero)); }

void PlayerPrefManager::SetUnlockedPlayer(PlayerName hero, bool unlocked) {
    WriteInt(PrefKeys::Unlock(hero), unlocked ? 1 : 0);
}

int PlayerPrefManager::GetTutorialStep() { return PlayerPrefs::GetInt(PrefKeys::kTutorialStep); }
void PlayerPrefManager::SetTutorialStep(int step) { WriteInt(PrefKeys::kTutorialStep, step); }

bool PlayerPrefManager::GetLastBonusItemChoosed(StartBonusItemType type) {
    return ReadFlag(PrefKeys::StartBonusItem(type));
}

void PlayerPrefManager::SetLastBonusItemChoosed(StartBonusItemType type, bool chosen) {
    WriteInt(PrefKeys::StartBonusItem(type), chosen ? 1 : 0);
}

DateTime PlayerPrefManager::GetLastWatchAdsGetCoin() {
    DateTime now = Now();
    // Unlike the login and gift dates, a missing date is not written here. Until
    // SetLastWatchAdsGetCoin() is called, each read gives 15 minutes before the present, however
    // much time goes by.
    return ReadTickDate(PrefKeys::kLastWatchAdsGetCoin).value_or(now - kLastWatchAdsDefaultAge);
}

void PlayerPrefManager::SetLastWatchAdsGetCoin() { WriteTickDate(PrefKeys::kLastWatchAdsGetCoin, Now()); }

int PlayerPrefManager::GetShowMainMenuCount() { return PlayerPrefs::GetInt(PrefKeys::kShowMainMenuCount); }
void PlayerPrefManager::SetShowMainMenuCount(int count) { WriteInt(PrefKeys::kShowMainMenuCount, count); }
bool PlayerPrefManager::IsPlayerRatedGame() { return ReadFlag(PrefKeys::kIsRated); }
void PlayerPrefManager::SetPlayerRatedGame() { WriteInt(PrefKeys::kIsRated, 1); }

float PlayerPrefManager::GetSoundVolume() { return ReadInvertedVolume(PrefKeys::kSoundVolume); }
void PlayerPrefManager::SetSoundVolume(float volume) { WriteInvertedVolume(PrefKeys::kSoundVolume, volume); }
float PlayerPrefManager::GetMusicVolume() { return ReadInvertedVolume(PrefKeys::kMusicVolume); }
void PlayerPrefManager::SetMusicVolume(float volume) { WriteInvertedVolume(PrefKeys::kMusicVolume, volume); }

// Stored inverted, with 0 for enabled. The test is for exactly 0, so a negative number counts as
// disabled, unlike in the flags read through ReadFlag().
bool PlayerPrefManager::isVibrateEnable() { return PlayerPrefs::GetInt(PrefKeys::kIsVibrateEnable) == 0; }
void PlayerPrefManager::isVibrateEnable(bool enable) { WriteInt(PrefKeys::kIsVibrateEnable, enable ? 0 : 1); }

bool PlayerPrefManager::isScreenShakeEnable() {
    // The key records that shaking is off, hence the negation here and the swapped 0 and 1 in the
    // setter. The flash setting works the same way; colour-blind mode and left-handedness are
    // stored directly.
    return !ReadFlag(PrefKeys::kIsScreenShakeOff);
}
void PlayerPrefManager::isScreenShakeEnable(bool enable) {
    WriteInt(PrefKeys::kIsScreenShakeOff, enable ? 0 : 1);
}
bool PlayerPrefManager::isFlashEnable() {
    return !ReadFlag(PrefKeys::kIsFlashOff);
}
void PlayerPrefManager::isFlashEnable(bool enable) {
    WriteInt(PrefKeys::kIsFlashOff, enable ? 0 : 1);
}
bool PlayerPrefManager::isColourBlindMode() {
    return ReadFlag(PrefKeys::kIsColourBlindMode);
}
void PlayerPrefManager::isColourBlindMode(bool enable) {
    WriteInt(PrefKeys::kIsColourBlindMode, enable ? 1 : 0);
}
bool PlayerPrefManager::isLeftHanded() {
    return ReadFlag(PrefKeys::kIsLeftHanded);
}
void PlayerPrefManager::isLeftHanded(bool enable) {
    WriteInt(PrefKeys::kIsLeftHanded, enable ? 1 : 0);
}

TouchButtonSize PlayerPrefManager::GetTouchButtonSize() {
    // A missing key must be told apart from a stored number, since Medium is the default whatever
    // number GetInt() would give.
    if (!PlayerPrefs::HasKey(PrefKeys::kTouchButtonSize)) return TouchButtonSize::Medium;
    const int stored = PlayerPrefs::GetInt(PrefKeys::kTouchButtonSize);
    if (stored >= 0 && stored < kTouchButtonSizeCount) return static_cast<TouchButtonSize>(stored);
    engine::Log::Warning("progress: stored {} {} is no button size; reading it as medium",
                         PrefKeys::kTouchButtonSize, stored);
    // TouchLayout indexes its scales with this result, so a number outside the enumeration must
    // not get through.
    return TouchButtonSize::Medium;
}
void PlayerPrefManager::SetTouchButtonSize(TouchButtonSize size) {
    WriteInt(PrefKeys::kTouchButtonSize, static_cast<int>(size));
}

std::string PlayerPrefManager::GetBoundKey(std::string_view action) {
    // The name comes back as stored, without a check that it names a key.
    return PlayerPrefs::GetString(PrefKeys::KeyBinding(action));
}

void PlayerPrefManager::SetBoundKey(std::string_view action, std::string_view keyName) {
    PlayerPrefs::SetString(PrefKeys::KeyBinding(action), keyName);
    PlayerPrefs::Save();
}

DateTime PlayerPrefManager::GetLastLoginTime() {
    // This read can write: the first call without a stored login records the present moment and
    // returns a time 24 hours earlier.
    return ReadTickDateOrStart(PrefKeys::kLastLoginTime, kLastLoginDefaultAge);
}

void PlayerPrefManager::SetLastLoginTime(DateTime moment) { WriteTickDate(PrefKeys::kLastLoginTime, moment); }
int PlayerPrefManager::GetDailyLoginCount() { return PlayerPrefs::GetInt(PrefKeys::kDailyLoginCount); }
void PlayerPrefManager::SetDailyLoginCount(int count) { WriteInt(PrefKeys::kDailyLoginCount, count); }

DateTime PlayerPrefManager::GetLastReceivedGift() {
    return ReadTickDateOrStart(PrefKeys::kLastReceivedGift, kLastGiftDefaultAge);
}

void PlayerPrefManager::SetLastReceivedGift(DateTime moment) { WriteTickDate(PrefKeys::kLastReceivedGift, moment); }
int PlayerPrefManager::GetUpgradeNumber(SkillName skill) { return PlayerPrefs::GetInt(PrefKeys::UpgradeNumber(skill)); }

void PlayerPrefManager::SetUpgradeNumber(SkillName skill, int upgrades) {
    WriteInt(PrefKeys::UpgradeNumber(skill), upgrades);
}

void PlayerPrefManager::MarkAdvertDays(DateTime advertStartDay) {
    // A readable start day is kept, so the argument counts only the first time or when the stored
    // text is malformed. The current day below is replaced on each call.
    if (!ReadDay(PrefKeys::kDateFuture, "writing the advert start day over it"))
        PlayerPrefs::SetString(PrefKeys::kDateFuture, advertStartDay.ToDayText());
    PlayerPrefs::SetString(PrefKeys::kDateNow, Now().ToDayText());
}

bool PlayerPrefManager::IsPastAdvertStartDay() {
    constexpr std::string_view instead = "no date-gated advert";
    auto start = ReadDay(PrefKeys::kDateFuture, instead);
    auto today = ReadDay(PrefKeys::kDateNow, instead);
    // Compares the two stored days, not the clock, so the answer changes only after
    // MarkAdvertDays() has run again. The start day itself does not count: a start on the 10th
    // gives false on the 10th and true on the 11th. A missing or malformed day gives false.
    return start && today && *today > *start;
}

int PlayerPrefManager::GetTotalValue(TrackingPropertyName property) {
    return PlayerPrefs::GetInt(PrefKeys::Total(property));
}

void PlayerPrefManager::SetTotalValue(TrackingPropertyName property, int total) {
    // Set without saving, like the sub-quest values below; the caller calls Save() once its batch
    // is complete.
    PlayerPrefs::SetInt(PrefKeys::Total(property), total);
}

bool PlayerPrefManager::GetSubQuestComplete(QuestName quest, int subQuest) {
    return ReadFlag(PrefKeys::SubQuestComplete(quest, subQuest));
}

void PlayerPrefManager::SetSubQuestComplete(QuestName quest, int subQuest, bool complete) {
    PlayerPrefs::SetInt(PrefKeys::SubQuestComplete(quest, subQuest), complete ? 1 : 0);
}

int PlayerPrefManager::GetSubQuestProp(QuestName quest, int subQuest, int property) {
    // The value is addressed by quest, sub-quest and property together, so the setter must be
    // given the same three.
    return PlayerPrefs::GetInt(PrefKeys::SubQuestProp(quest, subQuest, property));
}

void PlayerPrefManager::SetSubQuestProp(QuestName quest, int subQuest, int property, int value) {
    PlayerPrefs::SetInt(PrefKeys::SubQuestProp(quest, subQuest, property), value);
}

void PlayerPrefManager::Save() { PlayerPrefs::Save(); }

}  // namespace GameScripts
