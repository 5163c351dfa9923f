// One frame of a busy fight on the first stage: Kenshin with his shadow clone kept out, shuriken fans and
// base attacks whenever ready, 12 enemies on the ground ahead (a downed one rises again ahead), 8 enemy
// arrows in flight at him, at least 60 coins and the in-game display; simulated only, and simulated and
// drawn into an offscreen 1280x720 target (the software renderer). Reports the median and 99th percentile
// frame time and the heap allocations of each frame after a warm-up.
#include "BusyFrames.h"

namespace {

constexpr int kMeasuredFrames = 1800;

void BM_BusyFightFrame(benchmark::State& state, bool draw) {
    bench::RunBusyFrames(state, draw,
                         {.coins = 60, .enemies = 12, .shots = 8, .skills = true, .jumps = true});
}
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFightFrame, drawn, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
