// One frame of a busy fight on the first stage: a hero with his skills kept going (Kenshin: the shadow clone
// out and shuriken fans; Raven: the tide buff and the ghost ship sailing; Thor: chain lightning and the storm
// cloud; Edger: the whirling aura and a blade for every 2 units run; Worgen: the werewolf form and his
// pack of wolves) and base attacks whenever ready, 12 enemies on the ground ahead (a downed one rises again ahead), 8
// enemy arrows in flight at him, at least 60 coins and the in-game display; simulated only, and simulated and
// drawn into an offscreen 1280x720 target (the software renderer). Kenshin's simulated frame is also measured
// at 4 and 16 times the enemies, arrows and coins, to see how its cost grows with the load. Reports the median
// and 99th percentile frame time and the heap allocations of each frame after a warm-up.
#include "BusyFrames.h"

namespace {

const int kMeasuredFrames = bench::MeasuredFrames(1800);

void Fight(benchmark::State& state, bool draw, int hero, int load = 1) {
    bench::RunBusyFrames(state, draw,
                         {.coins = 60 * load, .enemies = 12 * load, .shots = 8 * load, .skills = true, .jumps = true,
                          .hero = hero});
    state.counters["load"] = load;
}

void BM_BusyFightFrame(benchmark::State& state, bool draw, int load) { Fight(state, draw, 3, load); }
void BM_RavenFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 0); }
void BM_ThorFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 2); }
void BM_EdgerFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 1); }
void BM_WorgenFightFrame(benchmark::State& state, bool draw) { Fight(state, draw, 4); }

#define FIVEFOLD_FRAMES(frames) ->UseManualTime()->Iterations(frames)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated, false, 1) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_BusyFightFrame, drawn, true, 1) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated_x4, false, 4) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_BusyFightFrame, simulated_x16, false, 16) FIVEFOLD_FRAMES(kMeasuredFrames / 2);
BENCHMARK_CAPTURE(BM_RavenFightFrame, simulated, false) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_RavenFightFrame, drawn, true) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_ThorFightFrame, simulated, false) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_ThorFightFrame, drawn, true) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_EdgerFightFrame, simulated, false) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_EdgerFightFrame, drawn, true) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_WorgenFightFrame, simulated, false) FIVEFOLD_FRAMES(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_WorgenFightFrame, drawn, true) FIVEFOLD_FRAMES(kMeasuredFrames);

}  // namespace

BENCHMARK_MAIN();
