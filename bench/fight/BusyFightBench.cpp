// One frame of a busy fight on the first stage: Kenshin with his shadow clone kept out, shuriken fans and
// base attacks whenever ready, 12 enemies on the ground ahead (a downed one rises again ahead), 8 enemy
// arrows in flight at him, at least 60 coins and the in-game display; simulated only, and simulated and
// drawn into an offscreen 1280x720 target (the software renderer). The simulated frame is also measured at
// 4 and 16 times the enemies, arrows and coins, to see how its cost grows with the load. Reports the median
// and 99th percentile frame time and the heap allocations of each frame after a warm-up.
#include "BusyFrames.h"

namespace {

constexpr int kMeasuredFrames = 1800;

void BM_BusyFightFrame(benchmark::State& state, bool draw, int load) {
    bench::RunBusyFrames(state, draw,
                         {.coins = 60 * load, .enemies = 12 * load, .shots = 8 * load, .skills = true, .jumps = true});
    state.counters["load"] = load;
}
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated, false, 1)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFightFrame, drawn, true, 1)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated_x4, false, 4)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated_x16, false, 16)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames / 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
