#pragma once
#include <iterator>
#include <string_view>

namespace GameScripts {

// When a tracked property has reached its target.
enum class CompleteType : int {
    COMPLETE_IF_GREATER_OR_EQUALS = 0,
    COMPLETE_IF_LESS_OR_EQUALS = 1,
    COMPLETE_IF_EQUALS_TO = 2,
    COMPLETE_IF_GREATER_THAN = 3,
    COMPLETE_IF_LESS_THAN = 4,
};

inline constexpr int kCompleteTypeCount = 5;

// The declared name, as the quest lists spell it; empty outside the enumeration.
constexpr std::string_view EnumName(CompleteType v) {
    constexpr std::string_view names[] = {"COMPLETE_IF_GREATER_OR_EQUALS", "COMPLETE_IF_LESS_OR_EQUALS",
                                          "COMPLETE_IF_EQUALS_TO", "COMPLETE_IF_GREATER_THAN",
                                          "COMPLETE_IF_LESS_THAN"};
    auto i = static_cast<size_t>(v);
    return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace GameScripts
