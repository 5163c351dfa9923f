// One frame of a busy stretch of the first stage: the hero running and jumping, 10 of the stage's platforms
// in a row with their enemies and traps, at least 60 coins, the parallax scenery; simulated only, and
// simulated and drawn into an offscreen 1280x720 target (the software renderer) with the in-game display.
// Reports the median and 99th percentile frame time and the heap allocations of each frame after a warm-up.
#include "BusyFrames.h"

namespace {

const int kMeasuredFrames = bench::MeasuredFrames(1800);

void BM_BusyStageFrame(benchmark::State& state, bool draw) {
    bench::RunBusyFrames(state, draw, {.platforms = 10, .coins = 60, .jumps = true});
}
BENCHMARK_CAPTURE(BM_BusyStageFrame, simulated, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyStageFrame, drawn, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
