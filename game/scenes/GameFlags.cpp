/*
 * Reads the game's own command line options into a GameFlags, going through the arguments once
 * from left to right. An option's value is taken by stepping the index, so it is not looked at
 * again as an option.
 */
#include "game/scenes/GameFlags.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/run/TutorialStepName.h"

namespace game {

bool GameFlags::Parse(const std::vector<std::string>& args, GameFlags& out) {
    // A bad value is logged and the scan goes on, so one start reports all the mistakes. Unknown
    // options just warn and do not make the result false.
    bool ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A following argument that starts with "--" is another option, not a value. In "--hero
        // --autoplay" the hero option has no value and ends in the unknown option warning, while
        // autoplay still counts. "-1" does pass as a value and is turned down by the range check.
        bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (a == "--hero" && hasValue) {
            const std::string& v = args[++i];
            int n = -1;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The end pointer must reach the end of the string, or "2x" would be accepted as 2.
            if (ec != std::errc() || p != v.data() + v.size() || n < 0 || n >= GameScripts::kPlayerNameCount) {
                engine::Log::Error("--hero needs a number from 0 to {}", GameScripts::kPlayerNameCount - 1);
                ok = false;
                continue;
            }
            out.hero = static_cast<GameScripts::PlayerName>(n);
        } else if (a == "--tutorial-step" && hasValue) {
            out.tutorialStep = GameScripts::TutorialStepFromName(args[++i]);
            if (!out.tutorialStep) {
                engine::Log::Error("--tutorial-step needs one of ClickFight, GamePlay, OpenShop, UpgradeCharacter, Completed");
                ok = false;
            }
        } else if (a == "--boss" && hasValue) {
            out.boss = args[++i];
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--runs" && hasValue) {
            const std::string& v = args[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.runs);
            if (ec != std::errc() || p != v.data() + v.size() || out.runs < 1) {
                engine::Log::Error("--runs needs a number of runs of 1 or more");
                // from_chars writes straight into out.runs, so "3x" has already stored 3 by now;
                // the reset keeps a rejected value from being used.
                out.runs = 0;
                ok = false;
            }
        } else {
            engine::Log::Warning("Unknown option {}", a);
        }
    }
    return ok;
}

}  // namespace game
