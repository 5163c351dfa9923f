#pragma once
#include <benchmark/benchmark.h>

#include "BusyScene.h"

namespace bench {

// The frame benchmarks of the busy scenes: boots the game (with the load's hero), reaches the quiet first stage, builds
// the busy scene, plays a warm-up (pools, caches and texts reach their size), then measures one frame per
// benchmark iteration (manual time: the frame alone, not the top-ups between frames) and reports the frame
// statistics and the mean load.
void RunBusyFrames(benchmark::State& state, bool draw, const BusyScene::Load& load);
// `frames`, or FIVEFOLD_BENCH_FRAMES when it is set: short runs of the same scenes for instruction counts under
// valgrind (the warm-up is cut to as many frames as are measured).
int MeasuredFrames(int frames);

}  // namespace bench
