/*
 * Turns the game's command-line arguments into a GameFlags in one walk over the list, taking the
 * next argument as a flag's value unless it starts with "--". A refused argument does not stop the
 * walk: its line is logged and kept in `errors`, so a single call reports each problem it meets.
 * The return value compares the error count with the one at the start.
 */
#include "game/session/GameFlags.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Log.h"
#include "game/core/Texts.h"
#include "game/run/TutorialStepName.h"

namespace game {

namespace {

// from_chars stops at the first character that is no digit, so the end check is what refuses
// "12x". By then `out` already holds 12, so a caller must not use it after false.
bool WholeNumber(const std::string& v, int& out) {
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && p == v.data() + v.size() && !v.empty();
}

// Logs before the move, which leaves `line` without its text.
void Refuse(GameFlags& out, std::string line) {
    engine::Log::Error("{}", line);
    out.errors.push_back(std::move(line));
}

}  // namespace

bool GameFlags::Parse(const std::vector<std::string>& args, GameFlags& out) {
    size_t before = out.errors.size();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // In "--hero --autoplay" the hero gets an empty value and is refused, while --autoplay is
        // still read on its own. A single dash does not end a value: "-1" reaches the range check.
        bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        const bool takesValue = a != "--autoplay" && a != "--autoplay-passive";
        const std::string value = hasValue && takesValue ? args[i + 1] : std::string();
        if (a == "--hero") {
            int n = -1;
            if (!WholeNumber(value, n) || n < 0 || n >= GameScripts::kPlayerNameCount)
                Refuse(out, fmt::format("--hero needs a number from 0 to {}", GameScripts::kPlayerNameCount - 1));
            else
                out.hero = static_cast<GameScripts::PlayerName>(n);
        } else if (a == "--tutorial-step") {
            out.tutorialStep = GameScripts::TutorialStepFromName(value);
            if (!out.tutorialStep)
                Refuse(out, "--tutorial-step needs one of ClickFight, GamePlay, OpenShop, UpgradeCharacter, Completed");
        } else if (a == "--boss") {
            if (value.empty()) Refuse(out, "--boss needs the name of a boss (HorseMan, Medusa, Slender or Lilith)");
            else out.boss = value;
        } else if (a == "--language") {
            if (!GameScripts::Texts::IsLanguageCode(value))
                Refuse(out,
                       "--language needs a language code such as fr or pt-BR (a table "
                       "content/texts/<code>.json)");
            else
                out.language = value;
        } else if (a == "--autoplay" || a == "--autoplay-passive") {
            out.autoplay = true;
            out.autoplayPassive = out.autoplayPassive || a == "--autoplay-passive";
        } else if (a == "--runs") {
            if (!WholeNumber(value, out.runs) || out.runs < 1) {
                Refuse(out, "--runs needs a number of runs of 1 or more");
                // WholeNumber may have stored a number it then refused, as with "5x" or "-5", so
                // the count goes back to no limit.
                out.runs = 0;
            }
        } else {
            Refuse(out, "Unknown option " + a);
        }
        // The word after an unknown flag is skipped too, so "--foo bar" gives one error and not
        // two.
        if (!value.empty()) ++i;
    }
    return out.errors.size() == before;
}

}  // namespace game
