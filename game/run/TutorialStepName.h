#pragma once
#include <iterator>
#include <optional>
#include <string_view>

#include "game/run/TutorialStep.h"

namespace GameScripts {

inline constexpr std::string_view kTutorialStepNames[] = {"ClickFight", "GamePlay", "OpenShop", "UpgradeCharacter",
                                                           "Completed"};

// The declared name; empty for a value outside the enumeration.
constexpr std::string_view EnumName(TutorialStep step) {
    auto i = static_cast<size_t>(step);
    return i < std::size(kTutorialStepNames) ? kTutorialStepNames[i] : std::string_view{};
}

// The step spelled exactly as its declared name (as on the command line); empty for anything else.
constexpr std::optional<TutorialStep> TutorialStepFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kTutorialStepNames); ++i)
        if (kTutorialStepNames[i] == name) return static_cast<TutorialStep>(i);
    return std::nullopt;
}

// A stored step number, when it names a step.
constexpr std::optional<TutorialStep> TutorialStepFromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(std::size(kTutorialStepNames))) return std::nullopt;
    return static_cast<TutorialStep>(number);
}

}  // namespace GameScripts
