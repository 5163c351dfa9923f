#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/run/TutorialStep.h"
#include "game/core/PlayerName.h"

namespace game {

// The command-line flags meant for the game: --hero N, --tutorial-step NAME, --autoplay (the bot plays),
// --autoplay-passive (the bot only jumps, so that its hero dies and meets the rebirth and game-over panels),
// --runs N (the process stops after N finished runs), --boss NAME (every stage's boss is that one, to try
// a boss on the first stage) and --language CODE (the texts from content/texts/CODE.json over the English
// ones).
struct GameFlags {
    std::optional<GameScripts::PlayerName> hero;
    std::optional<GameScripts::TutorialStep> tutorialStep;
    bool autoplay = false;
    bool autoplayPassive = false;
    int runs = 0;  // 0: no limit
    std::optional<std::string> boss;
    std::string language = "en";
    std::vector<std::string> errors;  // one line for each unknown flag or bad value
    // Unknown flags and bad values are logged and listed in `errors`; returns false if there were any.
    static bool Parse(const std::vector<std::string>& args, GameFlags& out);
};

}  // namespace game
