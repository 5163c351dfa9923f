/*
 * Measures the time and heap allocations of drawing a 1280x720 frame offscreen, in two ways.
 * BM_FrameShapes builds a Scene of game objects and runs whole world frames, so its cost includes
 * the engine's update as well as the drawing. BM_InterfaceOverlay leaves the world out and draws
 * panels and text straight onto a target's canvas. Both draw at least one frame before reading the
 * allocation count, so first-use allocations stay out of the result.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

constexpr float kDt = 1 / 60.f;

// A stage-like frame: a sky, then `count` shapes (outlined and rim-lit when `styled`) scattered over
// the view, every renderer its own object, drawn at 1280x720 offscreen through the render system.
struct Scene {
    // Initialised before the constructor body and destroyed after the destructor body, so it
    // outlives the time the render system points at it.
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(1280, 720);

    Scene(int count, bool styled, bool particles) {
        World::Get().Reset();
        RenderSystem::Get().SetTarget(target.get());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        auto* sky = GameObject::Create("Sky")->AddComponent<ShapeRenderer>();
        sky->sortingLayer = -4;  // "sky" in the game's order
        sky->AddShape(Shape::Gradient({0, 0}, {16, 9}, {0.95f, 0.55f, 0.22f, 1}, {0.17f, 0.11f, 0.29f, 1}));
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Shape");
            // Fills rows of 25: shape 27 is column 2 of row 1, at x = -6.26, y = -3.58. With 500
            // shapes the 20 rows reach y = 3.98, so a larger count would grow the grid upwards.
            float x = -7.5f + static_cast<float>(i % 25) * 0.62f, y = -4 + static_cast<float>(i / 25) * 0.42f;
            go->transform().SetPosition({x, y});
            // 37 shares no factor with 360, so an angle comes back only after 360 shapes.
            go->transform().SetRotation(static_cast<float>(i * 37 % 360));
            auto* sr = go->AddComponent<ShapeRenderer>();
            sr->sortingLayer = 4;  // "enemies" in the game's order
            Color c{0.3f + 0.02f * static_cast<float>(i % 30), 0.4f, 0.6f, 1};
            // The three kinds take turns, so a frame mixes them evenly; the polygon has a notch on
            // its right side, which makes it concave.
            switch (i % 3) {
                case 0: sr->AddShape(Shape::Ellipse({0, 0}, {0.25f, 0.15f}, c)); break;
                case 1: sr->AddShape(Shape::Capsule({-0.15f, 0}, {0.15f, 0.05f}, 0.1f, c)); break;
                default: sr->AddShape(Shape::Polygon({{-0.2f, -0.15f}, {0.2f, -0.15f}, {0.05f, 0}, {0.2f, 0.15f}, {-0.2f, 0.15f}}, c));
            }
            // Relies on the switch having just added the object's single shape at index 0.
            sr->EditShapes()[0].outline = sr->EditShapes()[0].rim = styled;
        }
        if (particles) {
            auto* ps = GameObject::Create("Embers")->AddComponent<ParticleSystem>(300);
            // At 200 a second with lives of 1 to 1.5 seconds, between 200 and 300 particles are
            // alive once the system has filled up.
            ps->rateOverTime = 200;
            ps->startLifetime = {1, 1.5f};
            ps->blendMode = BlendMode::Additive;
            ps->startColorMin = {0.5f, 0.2f, 0.05f, 1};
        }
        for (int i = 0; i < 5; ++i) World::Get().Frame(kDt);
    }
    ~Scene() {
        // The target is detached first, because it is freed as soon as this body ends.
        RenderSystem::Get().SetTarget(nullptr);
        World::Get().Reset();
    }
};

// Arguments: shape count, outline and rim on, 300 additive particles on.
void BM_FrameShapes(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        World::Get().Frame(kDt);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
}
// The run without shapes gives the cost of the sky and the frame itself; the next ones add plain
// shapes, then styling, then particles, so neighbouring results can be subtracted.
BENCHMARK(BM_FrameShapes)
    ->Args({0, 1, 0})
    ->Args({500, 0, 0})
    ->Args({500, 1, 0})
    ->Args({500, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The interface's typical load: panels, strokes and thirty cached strings in pixel space.
void BM_InterfaceOverlay(benchmark::State& state) {
    auto target = OffscreenTarget::Create(1280, 720);
    // Formatted once outside the timed frame, so the strings stay the same from frame to frame and
    // only drawing them is measured.
    char labels[30][16];
    for (int i = 0; i < 30; ++i) std::snprintf(labels[i], sizeof labels[i], "Label %d", i);
    auto frame = [&] {
        target->BeginFrame({0, 0, 0, 1});
        Canvas& c = target->canvas();
        for (int i = 0; i < 30; ++i) {
            // Six columns and five rows: panel 29 starts at (1020, 540) and ends at (1200, 640),
            // still inside the target. The text below is placed at the panel's centre, half of 180
            // by 100.
            Rect r{20.f + static_cast<float>(i % 6) * 200.f, 20.f + static_cast<float>(i / 6) * 130.f, 180, 100};
            c.FillRoundedRect(r, 16, {0.08f, 0.09f, 0.13f, 0.9f});
            c.StrokeRoundedRect(r, 16, 2, {0.3f, 0.33f, 0.42f, 1});
            c.DrawText(labels[i], {r.x + 90, r.y + 50}, {28, FontStyle::Bold, {1, 1, 1, 1}, {0.5f, 0.5f}, 2});
        }
        target->EndFrame();
    };
    frame();
    uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // The lower bound of one avoids dividing by zero if the loop never ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_InterfaceOverlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
