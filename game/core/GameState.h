#pragma once
#include <iterator>
#include <optional>
#include <string_view>

namespace GameScripts {

// The game states carried by MessageName::GameStateChange.
enum class GameState : int {
    GameStart = 0,
    GameRestart = 1,
    StartBossBattle = 2,
    AwakeBoss = 3,
    PlayerDie = 4,
    PlayerReborn = 5,
    KilledBoss = 6,
    ComeInPortal = 7,
    ComeOutPortal = 8,
    SwitchStage = 9,
    BossExplose = 10,
    ClearStage = 11,
    GameEnd = 12,
};

inline constexpr int kGameStateCount = 13;

// The declared name ("GameStart"); empty outside the enumeration.
constexpr std::string_view EnumName(GameState s) {
    constexpr std::string_view names[] = {
        "GameStart",    "GameRestart",   "StartBossBattle", "AwakeBoss",   "PlayerDie",  "PlayerReborn", "KilledBoss",
        "ComeInPortal", "ComeOutPortal", "SwitchStage",     "BossExplose", "ClearStage", "GameEnd",
    };
    auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : std::string_view{};
}

// The state with the declared name, if there is one.
constexpr std::optional<GameState> GameStateFromName(std::string_view name) {
    for (int i = 0; i < kGameStateCount; ++i)
        if (EnumName(static_cast<GameState>(i)) == name) return static_cast<GameState>(i);
    return std::nullopt;
}

}  // namespace GameScripts
