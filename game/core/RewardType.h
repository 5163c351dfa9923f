#pragma once
#include <optional>
#include <string_view>

namespace GameScripts {

// What a chest or a reward pays into.
enum class RewardType : int { Coin = 0, Gem = 1, Soul = 2 };

inline std::optional<RewardType> RewardTypeFromName(std::string_view name) {
    if (name == "Coin") return RewardType::Coin;
    if (name == "Gem") return RewardType::Gem;
    if (name == "Soul") return RewardType::Soul;
    return std::nullopt;
}

}  // namespace GameScripts
