/*
 * Paints the running advert and turns the player's input into closing it. Install registers one
 * drawing callback that asks Adverts for an overlay each time it runs and paints nothing when
 * there is none. Draw and HandleInput both go through LayoutFor, so the button reacts where it is
 * painted as long as both get the same pixel size. Closing goes back through Adverts to its
 * provider, which also supplies the countdown.
 */
#include "engine/platform/AdvertOverlayView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Adverts.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr int kDepth = 100000;  // above the interface
constexpr Color kScreen{0.03f, 0.04f, 0.07f, 0.96f};
constexpr Color kPanel{0.13f, 0.15f, 0.22f, 1};
constexpr Color kText{0.95f, 0.96f, 1, 1};
constexpr Color kWaiting{0.45f, 0.48f, 0.56f, 1};
constexpr Color kDone{0.30f, 0.78f, 0.42f, 1};

}  // namespace

void AdvertOverlayView::DrawClose(Canvas& canvas, const Rect& r, Color color) {
    Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    float radius = r.w / 2;
    canvas.FillCircle(c, radius, color);
    float arm = radius * 0.45f, width = std::max(2.f, radius * 0.18f);
    canvas.DrawLine(c + Vec2{-arm, -arm}, c + Vec2{arm, arm}, width, kText);
    canvas.DrawLine(c + Vec2{-arm, arm}, c + Vec2{arm, -arm}, width, kText);
}

bool AdvertOverlayView::CloseTapped(const Rect& close) {
    // Back counts as a tap wherever the fingers are. A touch must begin this frame inside the
    // rectangle, so a finger already down or sliding onto the button does not close.
    bool tapped = Input::GetBackDown();
    for (size_t i = 0; i < Input::touchCount() && !tapped; ++i) {
        const Touch& t = Input::GetTouch(i);
        tapped = t.phase == TouchPhase::Began && close.Contains(t.position);
    }
    return tapped;
}

AdvertOverlayView::Layout AdvertOverlayView::LayoutFor(int pixelWidth, int pixelHeight) {
    auto w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    Layout l;
    // At 1000 by 500 the width is min(800, 600) = 600 and the height 300, so the panel starts at
    // (200, 100). The height term stops it stretching on wide screens.
    float pw = std::min(w * 0.8f, h * 1.2f), ph = h * 0.6f;
    l.panel = {(w - pw) / 2, (h - ph) / 2, pw, ph};
    float button = std::max(48.f, h * 0.1f), margin = h * 0.03f;
    l.close = {w - margin - button, margin, button, button};
    l.titleSize = std::max(18.f, h * 0.07f);
    l.countSize = std::max(32.f, h * 0.22f);
    l.title = {w / 2, l.panel.y + ph * 0.18f};
    l.count = {w / 2, l.panel.y + ph * 0.58f};
    return l;
}

void AdvertOverlayView::Install() {
    if (_installed) return;
    _installed = true;
    RenderSystem::Get().AddOverlay(kDepth, [](Canvas& canvas) {
        if (auto advert = Adverts::overlay()) Draw(canvas, *advert);
    });
}

void AdvertOverlayView::Draw(Canvas& canvas, const AdvertOverlay& advert) {
    Layout l = LayoutFor(canvas.pixelWidth(), canvas.pixelHeight());
    canvas.SetPixelView();
    canvas.FillRect({0, 0, static_cast<float>(canvas.pixelWidth()), static_cast<float>(canvas.pixelHeight())},
                    kScreen);
    canvas.FillRoundedRect(l.panel, l.panel.h * 0.08f, kPanel);
    TextStyle title{l.titleSize, FontStyle::Bold, kText, {0.5f, 0.5f}};
    canvas.DrawText("Advert", l.title, title);
    bool earned = advert.remaining <= 0;
    TextStyle count{l.countSize, FontStyle::Bold, earned ? kDone : kText, {0.5f, 0.5f}};
    // Rounded up, so 0.2 seconds left still shows 1 and 0 appears only once the reward is earned.
    canvas.DrawText(fmt::format("{}", static_cast<int>(std::ceil(advert.remaining))), l.count, count);
    // The button works during the countdown too; its colour only shows whether the reward is
    // earned.
    DrawClose(canvas, l.close, earned ? kDone : kWaiting);
}

bool AdvertOverlayView::HandleInput(int pixelWidth, int pixelHeight) {
    if (!Adverts::overlay()) return false;
    const bool tapped = CloseTapped(LayoutFor(pixelWidth, pixelHeight).close);
    if (tapped) Adverts::CloseOverlay();
    return tapped;
}

}  // namespace engine
