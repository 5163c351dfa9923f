#include "BusyFrames.h"

#include <string>

#include "FrameSampler.h"
#include "PlayedRun.h"

namespace bench {

namespace {
// Half a minute of play, drawn when the measured frames are: the pools grow to the most copies of each kind
// in play at once, and every copy has been shown (a rig allocates its buffers the first time it is drawn).
constexpr int kWarmUpFrames = 1800;
}  // namespace

void RunBusyFrames(benchmark::State& state, bool draw, const BusyScene::Load& load) {
    PlayedRun run({.draw = draw, .flags = {"--hero", std::to_string(load.hero)}});
    if (!run.ReachQuietStage()) return state.SkipWithError(run.error().c_str());
    BusyScene scene(load);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scene.Keep();
        run.Frame();
    }
    FrameSampler sampler(static_cast<size_t>(state.max_iterations));
    BusyScene::Tally tally;
    for (auto _ : state) {
        tally.Add(scene.Keep());
        state.SetIterationTime(sampler.Measure([&] { run.Frame(); }));
    }
    sampler.Report(state);
    tally.Report(state);
}

}  // namespace bench
