// How many times faster than real time a whole stage plays headless: the real game booted as
// `fivefold --headless --hero 3 --autoplay` boots it, with the bot playing, every frame from the first to
// AwakeBoss (the end of the first stage's waves; at most 20000 frames), timed as the frames simulated over
// the seconds they took times 60. The boot before the first frame is not counted. Also the heap allocations
// per frame over the stage, the bot's own included.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "PlayedRun.h"

namespace {

constexpr int kMaxFrames = 20000;

void BM_WholeStageHeadless(benchmark::State& state) {
    double seconds = 0;
    int64_t frames = 0;
    int reached = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        bench::PlayedRun run({.flags = {"--hero", "3", "--autoplay"}});
        if (!run.error().empty()) return state.SkipWithError(run.error().c_str());
        const uint64_t allocated = AllocationCount();
        auto start = std::chrono::steady_clock::now();
        while (run.frames() < kMaxFrames && !run.seen(GameScripts::GameState::AwakeBoss) && run.Frame()) {
        }
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += AllocationCount() - allocated;
        state.SetIterationTime(s);
        seconds += s;
        frames += run.frames();
        reached += run.seen(GameScripts::GameState::AwakeBoss);
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = static_cast<double>(frames) / (seconds * 60.0);
    state.counters["reached_AwakeBoss"] = reached;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_WholeStageHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
