#pragma once
#include <chrono>
#include <memory>

#include "app/AppOptions.h"
#include "engine/render/RenderTarget.h"

namespace app {

// Owns the process: SDL, the window or the offscreen target, and the frame loop.
class MainLoop {
public:
    explicit MainLoop(AppOptions options) : _options(std::move(options)) {}
    int Run();

private:
    bool InitSdl();
    void PumpEvents();
    void Pace(uint64_t frameStartTicks) const;
    bool CreateTarget();
    void QueueScreenshots(int64_t frame);
    static void ReportFirstFrame(std::chrono::steady_clock::time_point runStart);

    AppOptions _options;
    bool _quit = false;
    std::unique_ptr<engine::RenderTarget> _target;
};

}  // namespace app
