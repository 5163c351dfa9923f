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

// The same fight with another hero's kit out: Edger's whirling aura and a blade for every 2 units run,
// Worgen in werewolf form with his pack of wolves (renewed as it bites).
void BM_KitFightFrame(benchmark::State& state, int hero, bool draw) {
    bench::RunBusyFrames(state, draw,
                         {.coins = 60, .enemies = 12, .shots = 8, .skills = true, .jumps = true, .hero = hero});
}
BENCHMARK_CAPTURE(BM_KitFightFrame, edger_simulated, 1, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KitFightFrame, edger_drawn, 1, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KitFightFrame, worgen_simulated, 4, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KitFightFrame, worgen_drawn, 4, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
