#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/ShotPattern.h"
#include "engine/render/RenderTarget.h"

namespace app {

// Owns the process: SDL, the window or the offscreen target, and the frame loop.
class MainLoop {
public:
    explicit MainLoop(AppOptions options)
        : _options(std::move(options)),
          _shots(_options.screenshotPath.empty() ? std::nullopt
                                                 : ShotPattern::Parse(_options.screenshotPath)) {}
    int Run();

private:
    bool InitSdl();
    void PumpEvents();
    void Pace(uint64_t frameStartTicks) const;
    bool CreateTarget();
    void QueueScreenshots(int64_t frame);
    static void ReportFirstFrame(std::chrono::steady_clock::time_point runStart);

    AppOptions _options;
    std::optional<ShotPattern> _shots;  // checked when the options were read
    bool _quit = false;
    std::unique_ptr<engine::RenderTarget> _target;
};

}  // namespace app
