// One frame of a busy fight on the first stage: a hero with his skills kept going (Kenshin: the shadow clone
// out and shuriken fans; Raven: the tide buff and the ghost ship sailing; Thor: chain lightning and the storm
// cloud) and base attacks whenever ready, 12 enemies on the ground ahead (a downed one rises again ahead), 8
// enemy arrows in flight at him, at least 60 coins and the in-game display; simulated only, and simulated and
// drawn into an offscreen 1280x720 target (the software renderer). Reports the median and 99th percentile
// frame time and the heap allocations of each frame after a warm-up.
#include "BusyFrames.h"

namespace {

constexpr int kMeasuredFrames = 1800;

void Fight(benchmark::State& state, bool draw, int hero) {
    bench::RunBusyFrames(state, draw,
                         {.coins = 60, .enemies = 12, .shots = 8, .skills = true, .hero = hero, .jumps = true});
}

void BM_BusyFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 3); }
void BM_RavenFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 0); }
void BM_ThorFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 2); }
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFightFrame, drawn, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RavenFightFrame, simulated, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RavenFightFrame, drawn, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThorFightFrame, simulated, false)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThorFightFrame, drawn, true)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
