#pragma once
#include "app/AppOptions.h"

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

    AppOptions _options;
    bool _quit = false;
};

}  // namespace app
