/*
 * Builds a shop-like panel with many widgets, renders it offscreen over a striped sky, saves a PNG
 * and samples pixels to check the button looks. SetUp() builds the panel once per test; Shoot()
 * then draws the canvases into a fresh target, which stays alive so that colourAt() can read from
 * it. Shoot() therefore has to run before any colour is read. Positions for sampling come from the
 * laid-out rects, so they follow the layout instead of being fixed numbers.
 */
#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "UIFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIStyle.h"

namespace engine::test {
namespace {

// Every widget kind on one panel, drawn over a sky so translucency shows; the screenshots are for
// looking at (build/.../tests/engine/ui/ui_panel*.png).
class PanelShotTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        BuildPanel();
    }
    void TearDown() override {
        target.reset();
        UIFixture::TearDown();
    }

    // Both anchors are set to the same point, so the element keeps its own size and `pos` is its
    // offset from that point of the parent, with y pointing up. The component must sit on an
    // object that has a RectTransform.
    static RectTransform* Place(Component* c, Vec2 anchor, Vec2 pos) {
        auto* rt = c->GetComponent<RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->anchoredPosition = pos;
        return rt;
    }
    // Every measure is a share of the rect's width, so the icon scales with its image but expects
    // a square one. The two circles form the lobes and the triangle overlaps their lower halves,
    // which hides the seams as all three share one colour. An opaque tint is needed for that,
    // since overlaps would show through a translucent one.
    static void Heart(Canvas& c, const Rect& r, Color tint) {
        float s = r.w;
        Color red = Color{0.86f, 0.16f, 0.22f, 1} * tint;
        c.FillCircle({r.x + s * 0.3f, r.y + s * 0.36f}, s * 0.22f, red);
        c.FillCircle({r.x + s * 0.7f, r.y + s * 0.36f}, s * 0.22f, red);
        Vec2 tri[3] = {{r.x + s * 0.1f, r.y + s * 0.45f}, {r.x + s * 0.9f, r.y + s * 0.45f}, {r.x + s * 0.5f, r.y + s * 0.88f}};
        c.FillConvex(tri, red);
    }
    static void Coin(Canvas& c, const Rect& r, Color tint) {
        Vec2 m{r.x + r.w / 2, r.y + r.h / 2};
        c.FillCircle(m, r.w / 2, Color{1, 0.82f, 0.25f, 1} * tint);
        // The ring is centred on 0.34 of the width and is 0.07 wide, so it stays inside the coin's
        // edge at 0.5.
        c.StrokeEllipse(m, {r.w * 0.34f, r.w * 0.34f}, r.w * 0.07f, Color{0.78f, 0.55f, 0.08f, 1} * tint);
    }

    void BuildPanel() {
        const UIStyle& style = UIStyle::Current();
        Text* hud = UIFactory::CreateText(root(), "1234 m", UIFactory::TextRole::Hud, {300, 50});
        Place(hud, {0.5f, 1}, {0, -40});
        Image* panel = UIFactory::CreatePanel(root(), {900, 560});
        Place(panel, {0.5f, 0.5f}, {0, -20});
        Transform* p = &panel->transform();

        Place(UIFactory::CreateText(p, "SHOP", UIFactory::TextRole::Title, {600, 60}), {0.5f, 1}, {0, -50});
        Text* body = UIFactory::CreateText(p, "Pick a bonus for the next run. Prices are lower for a short time only.",
                                           UIFactory::TextRole::Body, {420, 90}, TextAnchor::UpperLeft);
        Place(body, {0, 1}, {250, -140});
        Text* price = UIFactory::CreateText(p, "<s>500</s> 250", UIFactory::TextRole::Body, {200, 40}, TextAnchor::MiddleLeft);
        price->font = FontStyle::Bold;
        price->fontSize = 28;
        Place(price, {0, 1}, {180, -225});
        Image* coin = UIFactory::CreateImage(p, VectorSprite::Icon(Coin), Color::White(), {36, 36});
        Place(coin, {0, 1}, {50, -225});

        const char* labels[] = {"FIGHT", "BACK", "PRESSED", "LOCKED"};
        for (int i = 0; i < 4; ++i) {
            auto kind = i == 1 ? UIFactory::ButtonKind::Secondary : UIFactory::ButtonKind::Primary;
            buttons[i] = UIFactory::CreateButton(p, labels[i], kind, {190, 72});
            // The centres lie at x = 120, 340, 560 and 780 from the panel's left edge; at 190 px
            // wide this leaves gaps of 30 px and the last button ends at 875 of 900.
            Place(buttons[i], {0, 0}, {120.f + 220.f * static_cast<float>(i), 70});
        }
        // Only this button is disabled, so the test can compare its colour with that of
        // buttons[0], which has the same kind.
        buttons[3]->interactable = false;

        Toggle* music = UIFactory::CreateToggle(p, "Music");
        Place(music, {1, 1}, {-220, -130});
        // One toggle is on and the other is left as created, so the picture can show both.
        music->SetIsOn(true);
        Place(UIFactory::CreateToggle(p, "Vibration"), {1, 1}, {-220, -185});
        slider = UIFactory::CreateSlider(p, {300, 44});
        Place(slider, {1, 1}, {-220, -245});
        slider->SetValue(0.6f);

        Image* attack = UIFactory::CreateImage(p, VectorSprite::Circle(), style.secondary, {150, 150}, "Attack");
        Place(attack, {0, 0}, {110, 225});
        // As a child of the attack image with the same size, the cooldown is drawn over it and
        // moves with it.
        Image* cooldown = UIFactory::CreateImage(&attack->transform(), VectorSprite::Circle(), Color{0, 0, 0, 0.55f}, {150, 150});
        cooldown->type = Image::Type::Filled;
        cooldown->fillOrigin = 2;
        cooldown->fillAmount = 0.3f;
        Image* skill = UIFactory::CreateImage(p, VectorSprite::Circle(), style.primary, {110, 110}, "Skill");
        Place(skill, {0, 0}, {270, 225});
        skill->sprite.border = 4;
        skill->sprite.borderColor = Color{0.5f, 0.85f, 1, 1};
        skill->type = Image::Type::Sliced;
        Image* heart = UIFactory::CreateImage(p, VectorSprite::Icon(Heart), Color::White(), {48, 48});
        Place(heart, {0, 0}, {380, 225});
        Image* track = UIFactory::CreateImage(p, VectorSprite::Rounded(10), Color{0.1f, 0.1f, 0.12f, 1}, {300, 24});
        track->type = Image::Type::Sliced;
        Place(track, {0, 0}, {570, 225});
        Image* health = UIFactory::CreateImage(&track->transform(), VectorSprite::Rounded(10), Color{0.85f, 0.2f, 0.25f, 1}, {300, 24});
        // The fill covers 0.7 of the bar, 210 of 300 px, and the track behind it shows in the
        // rest.
        health->type = Image::Type::Filled;
        health->fillMethod = FillMethod::Horizontal;
        health->fillAmount = 0.7f;
        Image* mana = UIFactory::CreateImage(p, VectorSprite::Rounded(8), Color{0.3f, 0.55f, 1, 1}, {24, 120});
        mana->type = Image::Type::Filled;
        mana->fillMethod = FillMethod::Vertical;
        mana->fillAmount = 0.45f;
        Place(mana, {0, 0}, {800, 225});
    }

    // Draws straight into its own target and not through RenderSystem, so no Frame() is needed for
    // the picture. Each call replaces the previous target. Returns the path of the saved file, or
    // an empty string if the target could not be made or the file not written.
    std::string Shoot(int w, int h, const std::string& file) {
        target = OffscreenTarget::Create(w, h);
        if (!target) return {};
        target->BeginFrame(Color::Black());
        Canvas& c = target->canvas();
        c.FillGradientRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, Color{0.36f, 0.62f, 0.9f, 1},
                           Color{0.93f, 0.72f, 0.5f, 1});
        // The pale stripes, 40 px wide every 160 px, give translucent parts an uneven background
        // on which they can be told apart from opaque ones.
        for (int x = 0; x < w; x += 160) c.FillRect({static_cast<float>(x), 0, 40, static_cast<float>(h)}, Color{1, 1, 1, 0.25f});
        UICanvas::DrawAll(c);
        std::string path = std::string(FIVEFOLD_UI_SHOT_DIR) + "/" + file;
        if (!target->SaveScreenshot(path)) return {};
        return path;
    }
    // Needs an earlier successful Shoot(), as there is no target before it. Fractions of a pixel
    // are cut off.
    Color colourAt(Vec2 p) { return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    Vec2 Inside(Button* b) {
        const Rect& r = b->GetComponent<RectTransform>()->rect();
        return {r.x + 12, r.y + r.h / 2};  // left of the label, clear of the corners
    }

    Button* buttons[4] = {};
    Slider* slider = nullptr;
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(PanelShotTest, EveryWidgetDrawsWithItsLook) {
    // The button's rect is read before any frame has run in this test, so the layout has to be
    // done by hand first.
    canvas->Layout();
    Vec2 pressed = Inside(buttons[2]);
    Down({pressed.x + 20, pressed.y});
    // Ten frames with the finger held down let the pressed look settle before the picture is
    // taken.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_FALSE(Shoot(1280, 720, "ui_panel.png").empty());

    const UIStyle& style = UIStyle::Current();
    Color gold = colourAt(Inside(buttons[0]));
    EXPECT_TRUE(Near(gold, style.primary)) << Show(gold);
    // Pressed: 8 % darker and drawn 2 px lower (its top edge moves down).
    Vec2 shifted = Inside(buttons[2]);
    Color dark = colourAt({shifted.x, shifted.y});
    EXPECT_TRUE(Near(dark, style.primary.Shade(0.92f), 0.02f)) << Show(dark);
    const Rect& pr = buttons[2]->GetComponent<RectTransform>()->rect();
    // The rect stays where the layout put it and only the drawing moves. One pixel below its top
    // edge is thus still panel, and three pixels below is already button. 30 px from the left
    // keeps clear of the rounded corner.
    EXPECT_FALSE(Near(colourAt({pr.x + 30, pr.y + 1}), style.primary.Shade(0.92f), 0.05f));
    EXPECT_TRUE(Near(colourAt({pr.x + 30, pr.y + 3}), style.primary.Shade(0.92f), 0.02f));
    // Disabled: 40 % of the gold over the dark panel.
    Color faded = colourAt(Inside(buttons[3]));
    // Red has to fall clearly below the full gold yet stay above the dark panel, which brackets
    // the blend without fixing the exact panel colour.
    EXPECT_LT(faded.r, gold.r - 0.3f);
    EXPECT_GT(faded.r, 0.3f);
    Up({pressed.x + 20, pressed.y});
}

TEST_F(PanelShotTest, PanelKeepsItsSizeAtOtherAspects) {
    for (auto [w, h, file] : {std::tuple{1024, 768, "ui_panel_4x3.png"}, std::tuple{1680, 720, "ui_panel_21x9.png"}}) {
        ASSERT_FALSE(Shoot(w, h, file).empty());
        const Rect& b = buttons[0]->GetComponent<RectTransform>()->rect();
        // Buttons scale with the height alone: 72 px become 76.8 at 1024×768 and stay 72 at
        // 1680×720, however wide the screen is.
        EXPECT_NEAR(b.h, 72.f * static_cast<float>(h) / 720.f, 0.01f) << file;
    }
}

}  // namespace
}  // namespace engine::test
