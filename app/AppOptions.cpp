#include "app/AppOptions.h"

#include "app/ShotPattern.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

const char* UsageText() {
    return "usage: fivefold [--headless] [--frames N] [--seed S] [--scene N] [--screenshot FILE --at FRAME "
           "[--every N]]\n"
           "                [--script FILE] [--dump FILE] [--record FILE | --replay FILE] [--data-dir DIR] "
           "[--log-level debug|info|warning|error] [--size WxH]\n"
           "                [--hero N] [--tutorial-step NAME] [--autoplay [--runs N]] [--ads=...] "
           "[--signin=ok|fail]\n"
           "                [--clock=TIME]\n";
}

std::optional<std::string> ParseOptions(int argc, const char* const* argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames)) return "--frames needs a whole number";
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) return "--seed needs a whole number";
            out.seed = s;
        } else if (a == "--scene") {
            if (!value(v) || !ParseNumber(v, out.scene)) return "--scene needs a build index";
        } else if (a == "--screenshot") {
            if (!value(v)) return "--screenshot needs a file";
            if (!ShotPattern::Parse(v))
                return "--screenshot: a % in the name must be %d, %0Nd (N digits) or %%";
            out.screenshotPath = v;
        } else if (a == "--at") {
            if (!value(v) || !ParseNumber(v, out.screenshotFrame)) return "--at needs a frame number";
        } else if (a == "--every") {
            if (!value(v) || !ParseNumber(v, out.screenshotEvery) || out.screenshotEvery < 1)
                return "--every needs a frame count of 1 or more";
        } else if (a == "--script") {
            if (!value(v)) return "--script needs a file";
            out.scriptPath = v;
        } else if (a == "--dump") {
            if (!value(v)) return "--dump needs a file";
            out.dumpPath = v;
        } else if (a == "--record") {
            if (!value(v)) return "--record needs a file";
            out.recordPath = v;
        } else if (a == "--replay") {
            if (!value(v)) return "--replay needs a file";
            out.replayPath = v;
            out.headless = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (a == "--log-level") {
            if (!value(v)) return "--log-level needs a level";
            out.logLevel = v;
        } else if (a == "--size") {
            if (!value(v)) return "--size needs WxH";
            auto x = v.find('x');
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), out.width) ||
                !ParseNumber(v.substr(x + 1), out.height) || out.width < 64 || out.height < 64)
                return "--size needs WxH";
        } else if (a.rfind("--", 0) == 0) {
            // Flags of the platform and game layers; those taking a value carry it along.
            out.passThrough.emplace_back(a);
            bool takesValue = a.find('=') == std::string_view::npos && i + 1 < argc &&
                              std::string_view(argv[i + 1]).rfind("--", 0) != 0;
            if (takesValue) out.passThrough.emplace_back(argv[++i]);
        } else {
            return "unknown argument: " + std::string(a);
        }
    }
    if (!out.screenshotPath.empty() && out.screenshotFrame < 0) return "--screenshot needs --at FRAME";
    if (!out.recordPath.empty() && !out.replayPath.empty()) return "--record and --replay do not go together";
    return std::nullopt;
}

}  // namespace app
