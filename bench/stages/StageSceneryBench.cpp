// Frame cost of the first stage's scenery: the draw of a full view (fill-bound on software renderers) and
// the per-frame work of the layers, the ground and the platforms with no drawing. Run from the repo root
// (the content folder is read from there).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageManager.h"
#include "game/run/CameraController.h"
#include "game/run/PlatformController.h"
#include "game/scenes/PlatformBuilder.h"
#include "game/scenes/StageSceneryBuilder.h"

namespace {

// The dusk forest with four platforms in and around the view; the camera moves on by `step` each frame.
struct Stage {
    explicit Stage(bool draw) {
        engine::World::Get().Reset();
        if (draw) {
            target = engine::OffscreenTarget::Create(1280, 720);
            engine::RenderSystem::Get().SetTarget(target.get());
        }
        rig = game::StageSceneryBuilder::BuildCameraRig();
        game::StageSceneryBuilder::Build(game::StageSceneryBuilder::kStage1);
        platforms = game::PlatformBuilder::Build();
        engine::World::Get().Frame(1 / 60.f);
        float x = -1;
        for (size_t i = 0; i < platforms.size() && i < 4; ++i, x += 12) platforms[i]->Spawn({x, -3});
    }
    ~Stage() {
        engine::RenderSystem::Get().SetTarget(nullptr);
        engine::Tween::Reset();
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
    }
    void Frame(float step) {
        rig->transform().Translate({step, 0});
        engine::World::Get().Frame(1 / 60.f);
    }
    std::unique_ptr<engine::OffscreenTarget> target;
    GameScripts::CameraController* rig = nullptr;
    std::vector<GameScripts::PlatformController*> platforms;
};

void BM_DuskForestFrameDrawn(benchmark::State& state) {
    Stage stage(true);
    if (!stage.target) return state.SkipWithError("no offscreen target");
    for (auto _ : state) stage.Frame(0.1f);
}
BENCHMARK(BM_DuskForestFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_DuskForestFrameNotDrawn(benchmark::State& state) {
    Stage stage(false);
    for (auto _ : state) stage.Frame(0.1f);
}
BENCHMARK(BM_DuskForestFrameNotDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
