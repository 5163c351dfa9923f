#include "BusyFrames.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "FrameSampler.h"
#include "PlayedRun.h"

namespace bench {

namespace {
// Half a minute of play, drawn when the measured frames are: the pools grow to the most copies of each kind
// in play at once, and every copy has been shown (a rig allocates its buffers the first time it is drawn).
constexpr int kWarmUpFrames = 1800;
constexpr int kPictureEvery = 300;  // measured frames between the pictures FIVEFOLD_BENCH_PICTURES asks for

// FIVEFOLD_BENCH_PICTURES=DIR writes every 300th measured drawn frame as DIR/hero<H>-<platforms>-<enemies>-<frame>.png,
// so a change to the drawing can be checked pixel for pixel against the pictures from before it.
void SavePicture(const PlayedRun& run, const BusyScene::Load& load, int frame) {
    const char* dir = std::getenv("FIVEFOLD_BENCH_PICTURES");
    if (!dir || frame % kPictureEvery != 0) return;
    run.SavePicture(std::string(dir) + "/hero" + std::to_string(load.hero) + "-" + std::to_string(load.platforms) + "-" +
                    std::to_string(load.enemies) + "-" + std::to_string(frame) + ".png");
}
}  // namespace

int MeasuredFrames(int frames) {
    const char* v = std::getenv("FIVEFOLD_BENCH_FRAMES");
    int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : frames;
}

void RunBusyFrames(benchmark::State& state, bool draw, const BusyScene::Load& load) {
    PlayedRun run({.draw = draw, .flags = {"--hero", std::to_string(load.hero)}});
    if (!run.ReachQuietStage()) return state.SkipWithError(run.error().c_str());
    BusyScene scene(load);
    for (int i = 0, warmUp = std::min(kWarmUpFrames, MeasuredFrames(kWarmUpFrames)); i < warmUp; ++i) {
        scene.Keep();
        run.Frame();
    }
    FrameSampler sampler(static_cast<size_t>(state.max_iterations));
    BusyScene::Tally tally;
    int frame = 0;
    for (auto _ : state) {
        tally.Add(scene.Keep());
        state.SetIterationTime(sampler.Measure([&] { run.Frame(); }));
        if (draw) SavePicture(run, load, ++frame);
    }
    sampler.Report(state);
    tally.Report(state);
}

}  // namespace bench
