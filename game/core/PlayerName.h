#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// The heroes. The names are part of the stored progress (keys such as "unlockThor").
enum class PlayerName : int { Raven = 0, Edger = 1, Thor = 2, Kenshin = 3, Worgen = 4 };

inline constexpr int kPlayerNameCount = 5;

// The declared name, exactly as stored keys spell it; empty for a value outside the enumeration.
constexpr std::string_view EnumName(PlayerName v) {
    constexpr std::string_view names[] = {"Raven", "Edger", "Thor", "Kenshin", "Worgen"};
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace GameScripts
