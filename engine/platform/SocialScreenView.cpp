/*
 * Shows the provider's screen as a render overlay and closes it on request. Both halves ask
 * Social::screen() afresh, so no copy of the open screen is kept here. Drawing and input take
 * their geometry from AdvertOverlayView::LayoutFor, so the button drawn and the button tested
 * match as long as both get the same pixel size.
 */
#include "engine/platform/SocialScreenView.h"

#include <algorithm>

#include "engine/platform/AdvertOverlayView.h"
#include "engine/platform/Social.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr int kDepth = 100001;  // above the interface and an advert
constexpr Color kScreen{0.03f, 0.04f, 0.07f, 0.96f};
constexpr Color kPanel{0.13f, 0.15f, 0.22f, 1};
constexpr Color kRow{0.18f, 0.21f, 0.30f, 1};
constexpr Color kText{0.95f, 0.96f, 1, 1};
constexpr Color kClose{0.45f, 0.48f, 0.56f, 1};
constexpr size_t kRowsShown = 5;

}  // namespace

void SocialScreenView::Install() {
    if (_installed) return;
    _installed = true;
    RenderSystem::Get().AddOverlay(kDepth, [](Canvas& canvas) {
        if (auto screen = Social::screen()) Draw(canvas, *screen);
    });
}

void SocialScreenView::Draw(Canvas& canvas, const SocialScreen& screen) {
    const auto l = AdvertOverlayView::LayoutFor(canvas.pixelWidth(), canvas.pixelHeight());
    canvas.SetPixelView();
    canvas.FillRect({0, 0, static_cast<float>(canvas.pixelWidth()), static_cast<float>(canvas.pixelHeight())},
                    kScreen);
    canvas.FillRoundedRect(l.panel, l.panel.h * 0.08f, kPanel);
    canvas.DrawText(screen.title, {l.title.x, l.panel.y + l.panel.h * 0.13f},
                    TextStyle{l.titleSize, FontStyle::Bold, kText, {0.5f, 0.5f}});
    // Rows are fractions of the panel height. With a panel 1000 high, a row is 100 high, the first
    // starts 270 down and each next one 115 lower, so the fifth ends at 830.
    const float rowH = l.panel.h * 0.1f, top = l.panel.y + l.panel.h * 0.27f;
    const size_t rows = std::min(screen.lines.size(), kRowsShown);
    for (size_t i = 0; i < rows; ++i) {
        const Rect row{l.panel.x + l.panel.w * 0.08f, top + static_cast<float>(i) * rowH * 1.15f,
                       l.panel.w * 0.84f, rowH};
        canvas.FillRoundedRect(row, rowH * 0.25f, kRow);
        canvas.DrawText(screen.lines[i], {row.x + row.w / 2, row.y + row.h / 2},
                        TextStyle{rowH * 0.55f, FontStyle::Regular, kText, {0.5f, 0.5f}});
    }
    AdvertOverlayView::DrawClose(canvas, l.close, kClose);
}

bool SocialScreenView::HandleInput(int pixelWidth, int pixelHeight) {
    // False also comes back while a screen is open but was not closed, so it does not mean that no
    // screen is showing.
    if (!Social::screen()) return false;
    const bool tapped = AdvertOverlayView::CloseTapped(AdvertOverlayView::LayoutFor(pixelWidth, pixelHeight).close);
    if (tapped) Social::CloseScreen();
    return tapped;
}

}  // namespace engine
