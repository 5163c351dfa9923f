#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// What a gameplay report is about. The values are part of the quest lists' stored format.
enum class TrackingPropertyName {
    KillMonsterCount = 0,
    DoubleJumpCount = 1,
    UsingSkillCount = 2,
    TravelMeterCount = 3,
    DestroyTrapCount = 4,
    CollectCoinCount = 5,
    Score = 6,
    BreakSoulBoxCount = 7,
    HighestCombo = 8,
    KillBossCount = 9,
    CollectBigCoinCount = 10,
    CollectItemMagnetCount = 11,
    CollectItemShieldCount = 12,
    WakeUpBossCount = 13,
    WakeUpBossSlenderCount = 14,
    WakeUpBossMedusaCount = 15,
    RunThroughPortalCount = 16,
};

inline constexpr int kTrackingPropertyNameCount = 17;

// The declared name, as the lifetime-total keys ("total" + name) spell it; empty outside the enumeration.
constexpr std::string_view EnumName(TrackingPropertyName v) {
    constexpr std::string_view names[] = {
        "KillMonsterCount",  "DoubleJumpCount",     "UsingSkillCount",        "TravelMeterCount",
        "DestroyTrapCount",  "CollectCoinCount",    "Score",                  "BreakSoulBoxCount",
        "HighestCombo",      "KillBossCount",       "CollectBigCoinCount",    "CollectItemMagnetCount",
        "CollectItemShieldCount", "WakeUpBossCount", "WakeUpBossSlenderCount", "WakeUpBossMedusaCount",
        "RunThroughPortalCount",
    };
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

// How a reported number changes a tracked value.
enum class ModifyType { ADD = 0, SET = 1, HIGHEST = 2, LOWEST = 3 };

}  // namespace GameScripts
