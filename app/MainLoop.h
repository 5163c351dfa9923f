#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "game/session/SessionOptions.h"
#include "app/EnvironmentOverride.h"
#include "app/ShotPattern.h"
#include "engine/render/RenderTarget.h"

namespace app {

// Owns the process: SDL, the window or the offscreen target, and the frame loop. In the browser the page
// owns the loop: Run hands Step to it and returns at once, so the object must outlive main (keep it static).
class MainLoop {
public:
    explicit MainLoop(game::SessionOptions options)
        : _options(std::move(options)),
          _shots(_options.screenshotPath.empty() ? std::nullopt
                                                 : ShotPattern::Parse(_options.screenshotPath)) {}
    int Run();

private:
    bool Begin();
    bool Step();  // one frame; false when the loop is over
    int End();
    void SetEnvironment();
    bool InitSdl();
    void PumpEvents();
    void Pace(uint64_t frameStartTicks) const;
    bool TakeReplaySize();
    bool CreateTarget();
    static void UseScreenSize(int width, int height);
    void CloseSdl();
    void QueueScreenshots(int64_t frame);
    static void ReportFirstFrame(std::chrono::steady_clock::time_point runStart);

    game::SessionOptions _options;
    std::optional<ShotPattern> _shots;  // checked when the options were read
    bool _quit = false;
    int64_t _frame = 0;
    uint64_t _lastTicks = 0;
    std::chrono::steady_clock::time_point _runStart;
    std::unique_ptr<engine::RenderTarget> _target;
    std::optional<EnvironmentOverride> _noComposeTable;  // while SDL starts
};

}  // namespace app
