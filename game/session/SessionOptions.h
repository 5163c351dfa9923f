#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What this process is asked to do: how it runs, what it plays, what it writes at its end.
struct SessionOptions {
    bool headless = false;
    int64_t frames = -1;  // -1: run until quit
    std::optional<uint64_t> seed;
    int scene = -1;  // -1: the normal boot
    std::string screenshotPath;
    int64_t screenshotFrame = -1;
    int64_t screenshotEvery = 6;
    std::string dataDir;
    std::string scriptPath;  // scenario script of timed inputs
    std::string dumpPath;    // where the run is described as JSON at the end
    std::string recordPath;  // where the run's seed, settings, progress and inputs are written at the end
    std::string replayPath;  // a recorded run to play back (headless)
    std::string logLevel = "info";
    int width = 1280, height = 720;
    // Insets of the screen's safe area in screen pixels (left, top, right, bottom), as a phone's notch or
    // rounded corners would report them.
    std::array<int, 4> safeArea{};
    std::vector<std::string> passThrough;  // flags for the platform and game layers
    bool help = false;
};

}  // namespace game
