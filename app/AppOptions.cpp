/*
 * Turns the command line into a SessionOptions through one table of options. ParseOptions walks
 * argv, looks a name up with Find and lets that row's function parse and store the value; options
 * meant for other layers are collected in passThrough. Once the whole line is read, CheckTogether
 * compares options that depend on one another. CheckOutputs is a separate, later call that touches
 * the disk. Problems come back as message text, and an empty result means success.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/ShotPattern.h"

namespace app {

using game::SessionOptions;

namespace {

// Larger than this, no drawing target can be made for a picture or a window.
constexpr int kLargestSide = 8192;
constexpr int kSmallestSide = 64;

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars ignores the locale and skips neither blanks nor a plus sign, so " 5" and "+5" are
    // refused.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12x" stops at the x and fails, though out then already
    // holds 12.
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

using Error = std::optional<std::string>;
using Apply = std::function<bool(std::string_view, SessionOptions&)>;

// How an option is written on the command line and what it accepts. Options of the platform and game layers
// are passed on; their values are checked there (GameBoot::CheckFlags), still before anything runs.
struct OptionSpec {
    std::string_view name;
    std::string_view accepts;  // shown when the value is wrong; empty for options without a value
    // Stores the value and returns false to refuse it, upon which ParseOptions builds its message
    // from accepts. It gets an empty view when the option takes no value.
    Apply apply;
};

bool Text(std::string& field, std::string_view v) {
    field = v;
    return !v.empty();
}

// T is deduced from both field and least, so the two types must match exactly; hence the
// int64_t{0} in the table. A refused value may already be in field.
template <typename T>
bool AtLeast(T& field, std::string_view v, T least) {
    return ParseNumber(v, field) && field >= least;
}

// "1280x720" splits at index 4 into 1280 and 720. The first x decides, so "1280x720x2" leaves
// "720x2" as the height and is refused.
bool Size(std::string_view v, SessionOptions& o) {
    auto x = v.find('x');
    return x != std::string_view::npos && ParseNumber(v.substr(0, x), o.width) &&
           ParseNumber(v.substr(x + 1), o.height) && o.width >= kSmallestSide && o.height >= kSmallestSide &&
           o.width <= kLargestSide && o.height <= kLargestSide;
}

// "L,T,R,B": four insets, each from 0 to the largest side.
bool SafeArea(std::string_view v, SessionOptions& o) {
    for (size_t i = 0; i < o.safeArea.size(); ++i) {
        // The last inset runs to the end of the text instead of to a comma, so "1,2,3" fails for
        // want of a third comma and "1,2,3,4,5" fails because "4,5" is no number.
        const size_t comma = i + 1 < o.safeArea.size() ? v.find(',') : v.size();
        if (comma == std::string_view::npos || !ParseNumber(v.substr(0, comma), o.safeArea[i]) ||
            o.safeArea[i] < 0 || o.safeArea[i] > kLargestSide)
            return false;
        v.remove_prefix(std::min(v.size(), comma + 1));
    }
    return true;
}

// A game flag goes on as two arguments, a platform flag as one "--name=value".
Apply PassOn(std::string_view name) {
    // The lambda keeps only a view of name, so callers must pass a string that outlives the table,
    // as the literals in Options do.
    return [name](std::string_view v, SessionOptions& o) {
        o.passThrough.emplace_back("--" + std::string(name));
        o.passThrough.emplace_back(v);
        return !v.empty();
    };
}
Apply PassOnJoined(std::string_view name) {
    return [name](std::string_view v, SessionOptions& o) {
        o.passThrough.push_back("--" + std::string(name) + "=" + std::string(v));
        return !v.empty();
    };
}

// Built on the first call and unchanged after, so the pointers Find returns stay valid. Some rows
// do more than store their value: --replay also turns headless on.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options = {
        {"headless", "", [](auto, SessionOptions& o) { return o.headless = true; }},
        {"help", "", [](auto, SessionOptions& o) { return o.help = true; }},
        {"frames", "a whole number of frames, 0 or more", [](auto v, SessionOptions& o) { return AtLeast(o.frames, v, int64_t{0}); }},
        {"seed", "a whole number", [](auto v, SessionOptions& o) { return ParseNumber(v, o.seed.emplace()); }},
        {"scene", "a build index, 0 or more", [](auto v, SessionOptions& o) { return AtLeast(o.scene, v, 0); }},
        {"screenshot", "a file name whose % signs are %d, %0Nd or %%",
         [](auto v, SessionOptions& o) { return Text(o.screenshotPath, v) && ShotPattern::Parse(v).has_value(); }},
        {"at", "a frame number, 0 or more", [](auto v, SessionOptions& o) { return AtLeast(o.screenshotFrame, v, int64_t{0}); }},
        {"every", "a frame count of 1 or more", [](auto v, SessionOptions& o) { return AtLeast(o.screenshotEvery, v, int64_t{1}); }},
        {"script", "a file", [](auto v, SessionOptions& o) { return Text(o.scriptPath, v); }},
        {"dump", "a file", [](auto v, SessionOptions& o) { return Text(o.dumpPath, v); }},
        {"record", "a file", [](auto v, SessionOptions& o) { return Text(o.recordPath, v); }},
        {"replay", "a file", [](auto v, SessionOptions& o) { return Text(o.replayPath, v) && (o.headless = true); }},
        {"data-dir", "a folder", [](auto v, SessionOptions& o) { return Text(o.dataDir, v); }},
        {"log-level", "debug, info, warning or error",
         [](auto v, SessionOptions& o) { return (v == "debug" || v == "info" || v == "warning" || v == "error") && Text(o.logLevel, v); }},
        {"size", "WxH, each from 64 to 8192", Size},
        {"safe-area", "L,T,R,B insets in pixels, each from 0 to 8192", SafeArea},
        {"hero", "a hero number from 0 to 4", PassOn("hero")},
        {"tutorial-step", "ClickFight, GamePlay, OpenShop, UpgradeCharacter or Completed", PassOn("tutorial-step")},
        {"autoplay", "", [](auto, SessionOptions& o) { return o.passThrough.emplace_back("--autoplay"), true; }},
        {"autoplay-passive", "",
         [](auto, SessionOptions& o) { return o.passThrough.emplace_back("--autoplay-passive"), true; }},
        {"runs", "a number of runs of 1 or more", PassOn("runs")},
        {"boss", "HorseMan, Medusa, Slender or Lilith", PassOn("boss")},
        {"language", "a language code such as fr or pt-BR (a table content/texts/<code>.json)", PassOn("language")},
        {"ads", "available, unavailable, slow or close-early", PassOnJoined("ads")},
        {"signin", "ok or fail", PassOnJoined("signin")},
        {"clock", "a local time such as 2026-12-23T08:00:00", PassOnJoined("clock")},
        {"platform-settings", "a file", PassOnJoined("platform-settings")},
    };
    return options;
}

const OptionSpec* Find(std::string_view name) {
    for (const OptionSpec& o : Options())
        if (o.name == name) return &o;
    return nullptr;
}

// Opens (creating if need be) the file an option will write at the end, so that a session is not played
// for nothing; a file made only for the check is removed again.
Error CheckWritable(std::string_view option, const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    // Asked before fopen, which would create the file and hide whether it was there.
    bool existed = std::filesystem::exists(path, ec);
    // Append mode creates a missing file but leaves an existing one's contents alone, where write
    // mode would empty it.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return "--" + std::string(option) + ": cannot write " + path;
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return std::nullopt;
}

Error CheckTogether(const SessionOptions& o) {
    if (!o.screenshotPath.empty() && o.screenshotFrame < 0) return "--screenshot needs --at FRAME";
    if (o.screenshotFrame >= 0 && o.screenshotPath.empty()) return "--at needs --screenshot FILE";
    // Frames count from 0: with --frames 100 the last is 99, so --at 99 passes and --at 100 is
    // refused.
    if (o.screenshotFrame >= 0 && o.frames >= 0 && o.screenshotFrame >= o.frames)
        return "--at " + std::to_string(o.screenshotFrame) + " is after the last frame (--frames " +
               std::to_string(o.frames) + ")";
    if (!o.recordPath.empty() && !o.replayPath.empty()) return "--record and --replay do not go together";
    return std::nullopt;
}

}  // namespace

// Written by hand apart from the table, so a new row in Options needs its mention here too.
const char* UsageText() {
    return "usage: fivefold [--headless] [--frames N] [--seed S] [--scene N] [--screenshot FILE --at FRAME "
           "[--every N]]\n"
           "                [--script FILE] [--dump FILE] [--record FILE | --replay FILE] [--data-dir DIR] "
           "[--log-level debug|info|warning|error] [--size WxH] [--safe-area L,T,R,B]\n"
           "                [--hero N] [--tutorial-step NAME] [--autoplay[-passive] [--runs N]] [--boss NAME] [--ads=...] "
           "[--signin=ok|fail]\n"
           "                [--clock=TIME] [--platform-settings=FILE] [--language CODE]\n"
           "Every option takes its value as --option VALUE or --option=VALUE.\n";
}

// Stops at the first error, and out may by then hold some of the values. A repeated option
// overwrites its earlier value, except those passed on, which are added again.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, SessionOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "-h") a = "--help";
        if (a.rfind("--", 0) != 0) return "unknown argument: " + std::string(a);
        std::string_view name = a.substr(2);
        std::optional<std::string_view> value;
        // Only the first = splits, so a value may hold more of them. "--hero=" gives a value that
        // is present but empty, which is refused later rather than filled from the next argument.
        if (auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const OptionSpec* spec = Find(name);
        if (!spec) return "unknown option --" + std::string(name);
        std::string option = "--" + std::string(name);
        if (spec->accepts.empty()) {
            if (value) return option + " takes no value";
            spec->apply({}, out);
            continue;
        }
        if (!value) {
            // The next option is not this one's value: "--hero --autoplay" lacks the hero.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0)
                return option + " needs " + std::string(spec->accepts);
            // Steps over the value so the loop does not read it as an option. "--frames -5" gets
            // here and fails its range check; a value starting with -- needs the = form.
            value = argv[++i];
        }
        if (!spec->apply(*value, out))
            return option + " needs " + std::string(spec->accepts) + " (got \"" + std::string(*value) + "\")";
    }
    if (auto error = CheckTogether(out)) return error;
    return std::nullopt;
}

std::optional<std::string> CheckOutputs(const SessionOptions& o) {
    if (auto e = CheckWritable("record", o.recordPath)) return e;
    if (auto e = CheckWritable("dump", o.dumpPath)) return e;
    // An empty name parses as a valid pattern, hence the second test. For a numbered name only
    // picture 0 is tried.
    if (auto shots = ShotPattern::Parse(o.screenshotPath); shots && !o.screenshotPath.empty())
        return CheckWritable("screenshot", shots->Name(0));
    return std::nullopt;
}

}  // namespace app
