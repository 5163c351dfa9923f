// The command line, cut at NULs into arguments, through every layer that reads it: the app's options,
// then the platform's flags, then the game's flags, and the log level.
#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/session/GameFlags.h"

// Turns each input into an argument list and hands it down a chain of parsers: the app's own
// first, then the platform's over options.passThrough, then the game's over what the platform
// refused. The range checks apply only to options the first parser lets continue, since a true
// return ends the run before them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = fuzz::SplitOnNul(fuzz::Bytes(data, size));
    args.insert(args.begin(), "fivefold");
    std::vector<const char*> argv;
    // argv borrows the character data of args, so args must not change from here on. Input "a",
    // NUL, "b" gives fivefold, a, b and a closing null, with a count of 3 that leaves the null
    // out.
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    game::SessionOptions options;
    if (app::ParseOptions(static_cast<int>(args.size()), argv.data(), options)) return 0;
    fuzz::Require(options.width >= 64 && options.height >= 64, "a window is at least 64 pixels each way");
    fuzz::Require(options.screenshotEvery >= 1, "pictures are taken every frame or less often");
    fuzz::Require(options.width <= 8192 && options.height <= 8192, "a window the renderer can make");
    fuzz::Require(options.frames >= -1 && options.scene >= -1, "no negative frame count or scene");
    // With frames at 10, a screenshotFrame of 9 passes and 10 does not; a negative value in either
    // one turns the check off.
    fuzz::Require(options.screenshotFrame < 0 || options.frames < 0 || options.screenshotFrame < options.frames,
                  "a picture is asked for a frame that is played");
    fuzz::Require(options.logLevel == "debug" || options.logLevel == "info" || options.logLevel == "warning" ||
                      options.logLevel == "error",
                  "a known log level");
    engine::PlatformConfig config;
    std::vector<std::string> rest;
    for (const auto& arg : options.passThrough)
        if (!config.ParseFlag(arg)) rest.push_back(arg);
    if (config.fixedClock) fuzz::Require(config.fixedClock->IsValid(), "a --clock time is valid");
    game::GameFlags flags;
    game::GameFlags::Parse(rest, flags);
    engine::Log::SetLevel(options.logLevel);
    // The level outlives this call, so a fixed one is set again and the input's choice does not
    // carry into the next run.
    engine::Log::SetLevel(engine::Log::Level::Info);
    return 0;
}
