/*
 * Measures three costs of the same busy menu: drawing it into an offscreen target, laying it out,
 * and asking whether a pointer is over it. Each benchmark builds the menu afresh, calls the one
 * step it times directly instead of running world frames, and resets the world afterwards.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIScreen.h"

using namespace engine;

namespace {

// 100 widgets in a grid of panels: 20 panels, each with a button, a label, a radial fill,
// a toggle and a slider (a busy menu screen).
UICanvas* BuildHundredWidgets() {
    World::Get().Reset();
    UIScreen::size = {1280, 720};
    GameObject* canvasObject = UIFactory::CreateCanvas("Canvas");
    for (int i = 0; i < 20; ++i) {
        Image* panel = UIFactory::CreatePanel(&canvasObject->transform(), {240, 130});
        auto* rt = panel->GetComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        // Five columns 250 apart and four rows 140 apart, measured from the top left anchor, hence
        // the negative y. Panel 7 is column 2, row 1, at (635, -215).
        rt->anchoredPosition = {135.f + 250.f * static_cast<float>(i % 5), -75.f - 140.f * static_cast<float>(i / 5)};
        Transform* p = &panel->transform();
        UIFactory::CreateButton(p, "BUY", UIFactory::ButtonKind::Primary, {90, 40})->GetComponent<RectTransform>()->anchoredPosition = {-60, 30};
        UIFactory::CreateText(p, "<s>500</s> " + std::to_string(250 + i), UIFactory::TextRole::Body, {110, 30})
            ->GetComponent<RectTransform>()->anchoredPosition = {55, 30};
        Image* fill = UIFactory::CreateImage(p, VectorSprite::Circle(), Color{0, 0, 0, 0.5f}, {40, 40});
        fill->type = Image::Type::Filled;
        // Runs from 0 on the first panel to 0.95 on the last, so the radial fills differ in size.
        fill->fillAmount = 0.05f * static_cast<float>(i);
        fill->GetComponent<RectTransform>()->anchoredPosition = {-90, -25};
        UIFactory::CreateToggle(p, "On", {90, 30})->GetComponent<RectTransform>()->anchoredPosition = {-10, -25};
        UIFactory::CreateSlider(p, {70, 30})->GetComponent<RectTransform>()->anchoredPosition = {75, -25};
    }
    return canvasObject->GetComponent<UICanvas>();
}

void BM_UIFrameHundredWidgets(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    UICanvas* canvas = BuildHundredWidgets();
    auto target = OffscreenTarget::Create(1280, 720);
    for (auto _ : state) {
        target->BeginFrame(Color::Black());
        UICanvas::DrawAll(target->canvas());
        // Flushed inside the timed loop so that geometry the canvas has batched up counts towards
        // the frame.
        target->canvas().Flush();
    }
    state.counters["triangles"] = static_cast<double>(target->canvas().stats().triangles);
    (void)canvas;
    World::Get().Reset();
}
BENCHMARK(BM_UIFrameHundredWidgets)->Unit(benchmark::kMicrosecond);

void BM_UILayoutHundredWidgets(benchmark::State& state) {
    UICanvas* canvas = BuildHundredWidgets();
    // Nothing changes between iterations, so this times a repeated layout of a menu that stays the
    // same.
    for (auto _ : state) canvas->Layout();
    World::Get().Reset();
}
BENCHMARK(BM_UILayoutHundredWidgets)->Unit(benchmark::kMicrosecond);

void BM_UIPointerOverHundredWidgets(benchmark::State& state) {
    BuildHundredWidgets();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the pointer across the row y = 300 in steps of 37. It passes the right edge at
        // 1295 and then restarts at 0, so hits and gaps are both sampled.
        x = x > 1280 ? 0 : x + 37;
        // DoNotOptimize keeps the otherwise unused answer from being optimised away.
        benchmark::DoNotOptimize(EventSystem::Get().IsPointerOverUI({x, 300}));
    }
    World::Get().Reset();
}
BENCHMARK(BM_UIPointerOverHundredWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
