#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// The start-of-run bonus items sold in the start shop. The names are part of the stored keys.
enum class StartBonusItemType : int { Shield = 0, Magnet = 1, Health = 2, SkipZone1 = 3 };

inline constexpr int kStartBonusItemTypeCount = 4;

// The declared name; empty for a value outside the enumeration.
constexpr std::string_view EnumName(StartBonusItemType v) {
    constexpr std::string_view names[] = {"Shield", "Magnet", "Health", "SkipZone1"};
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace GameScripts
