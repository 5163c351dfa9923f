/*
 * Renders the display and its icons into offscreen targets, saves the pictures for viewing and
 * checks what can be measured. SetUp puts the display into a busy state, with bonus buttons, a
 * sliding health trail, a combo and a disabled skill. Shoot then draws a painted backdrop and
 * every canvas at a chosen size, and the layout checks read the widgets' rectangles after it. The
 * icon test bypasses the display: it paints the icons on a sheet and counts changed pixels.
 */
#include <SDL.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HudFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/UICanvas.h"
#include "game/ui/HeroPortraits.h"
#include "game/ui/HudIcons.h"
#include "game/ui/IconPainter.h"
#include "game/ui/ingame/PanelGamePlay.h"

namespace hud_test {
namespace {

using engine::Color;
using engine::Vec2;

// The display over a dusk forest stage at phone aspects, for looking at
// (build/.../tests/game/ui/hud_*.png); the checks keep the groups on screen and apart.
class HudShotTest : public HudTest {
protected:
    void SetUp() override {
        hero = GameScripts::PlayerName::Thor;
        HudTest::SetUp();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Set before MakeDisplay, which spends these flags, so that the whole row of bonus buttons
        // is in the picture.
        manager().bonusItem.isHealth = manager().bonusItem.isMagnet = manager().bonusItem.isShield = true;
        panel = &MakeDisplay();
        Broadcast(GameState::GameStart);
        panel->SetMetterRun(1234);
        // From full, so the trail is still sliding down when the shots are taken.
        panel->SetPlayerHealth(panel->playerHealthBar->originHealth() * 0.4f);
        panel->SetBaseAttackOverlay(0.4f);
        panel->SetBaseAttackInteractable(false);
        panel->SetSkill2Overlay(0.55f);
        panel->SetSkill2Interactable(false);
        panel->SetCombo(12);
        panel->ReportProgress(1, 0.5f);
        // 0.35 s falls inside both the trail's one-second slide and the combo's one-second hold,
        // so both are visible in the shots.
        Run(0.35f);
    }
    void TearDown() override {
        target.reset();
        HudTest::TearDown();
    }

    // Paints from back to front. Sizes are in ninths of the height, so the scene keeps its
    // proportions at any aspect and a wider screen just shows more of it. At 720 high a unit is 80
    // pixels and the ground starts at 592.
    static void Backdrop(engine::Canvas& c, float w, float h) {
        c.FillGradientRect({0, 0, w, h}, GameScripts::Hex(0x2B1B4A), GameScripts::Hex(0xF28C38));
        float u = h / 9;  // world units
        // Starts left of the screen and runs past its right edge, so the hills leave no gap at the
        // sides. Their lower parts reach below the ground line and are covered by the ground drawn
        // later.
        for (float x = -u; x < w + 4 * u; x += 4.5f * u)
            c.FillEllipse({x, h - 2.2f * u}, {3.2f * u, 1.6f * u}, GameScripts::Hex(0x5A3D7A));
        for (float x = 0.5f * u; x < w; x += 1.3f * u) {
            Vec2 tri[3] = {{x, h - 4.2f * u}, {x - 0.5f * u, h - 1.6f * u}, {x + 0.5f * u, h - 1.6f * u}};
            c.FillConvex(tri, GameScripts::Hex(0x2A1E3A));
        }
        c.FillRect({0, h - 1.6f * u, w, 1.6f * u}, GameScripts::Hex(0x5B3A22));
        c.FillRect({0, h - 1.6f * u, w, 0.15f * u}, GameScripts::Hex(0x4F8A2D));
        // The body ends exactly on the ground line, 1.6 units up, and the head overlaps its top by
        // a tenth of a unit.
        c.FillRoundedRect({2 * u - 0.3f * u, h - 3.3f * u, 0.6f * u, 1.7f * u}, 0.2f * u,
                          GameScripts::Hex(0x4A5560));
        c.FillCircle({2 * u, h - 3.5f * u}, 0.3f * u, GameScripts::Hex(0xF1C27D));
    }

    // Returns the path of the saved picture, or an empty string when the target cannot be created
    // or the file cannot be written. The screen size is set before drawing and stays set, so
    // rectangles read afterwards belong to this shot. The previous target is replaced.
    std::string Shoot(int w, int h, const std::string& file) {
        engine::UIScreen::size = {static_cast<float>(w), static_cast<float>(h)};
        target = engine::OffscreenTarget::Create(w, h);
        if (!target) return {};
        target->BeginFrame(Color::Black());
        engine::Canvas& c = target->canvas();
        Backdrop(c, static_cast<float>(w), static_cast<float>(h));
        engine::UICanvas::DrawAll(c);
        std::string path = std::string(FIVEFOLD_HUD_SHOT_DIR) + "/" + file;
        return target->SaveScreenshot(path) ? path : std::string{};
    }
    static engine::Rect RectOf(const engine::Component* c) {
        return c->GetComponent<engine::RectTransform>()->rect();
    }

    GameScripts::PanelGamePlay* panel = nullptr;
    std::unique_ptr<engine::OffscreenTarget> target;
};

TEST_F(HudShotTest, EveryGroupStaysOnScreenAndApartAtPhoneAspects) {
    for (auto [w, h, file] : {std::tuple{1280, 720, "hud_16x9.png"}, std::tuple{1024, 768, "hud_4x3.png"},
                              std::tuple{2520, 1080, "hud_21x9.png"}}) {
        ASSERT_FALSE(Shoot(w, h, file).empty()) << file;
        // 3% of the width, which is 38.4 pixels at 1280. The half pixel in the checks absorbs
        // rounding, and vertically a part need only be on the screen.
        const float margin = 0.03f * static_cast<float>(w);
        // Health and shield are the two ends of the bonus row, so the magnet button between them
        // needs no entry.
        const engine::Component* parts[] = {panel->playerHealthBar.get(),
                                            panel->txtMetterRun.get(),
                                            panel->btPause.get(),
                                            panel->btBaseAttack.get(),
                                            panel->btSkill1.get(),
                                            panel->btSkill2.get(),
                                            panel->btHP.get(),
                                            panel->btShield.get()};
        for (const engine::Component* part : parts) {
            engine::Rect r = RectOf(part);
            EXPECT_GE(r.x, margin - 0.5f) << file << " " << part->gameObject()->name();
            EXPECT_LE(r.x + r.w, static_cast<float>(w) - margin + 0.5f)
                << file << " " << part->gameObject()->name();
            EXPECT_GE(r.y, 0.f) << file;
            EXPECT_LE(r.y + r.h, static_cast<float>(h)) << file;
        }
        // The base attack is the largest circle: 150 reference pixels, scaled by height.
        EXPECT_NEAR(RectOf(panel->btBaseAttack.get()).h, 150.f * static_cast<float>(h) / 720.f, 0.5f) << file;
        EXPECT_FALSE(RectOf(panel->playerHealthBar.get()).Overlaps(RectOf(panel->txtMetterRun.get())))
            << file;
        EXPECT_FALSE(RectOf(panel->btSkill2.get()).Overlaps(RectOf(panel->btHP.get()))) << file;
    }
}

TEST_F(HudShotTest, PausePanelDrawsOverTheFadedDisplay) {
    panel->OnClickPause();
    // Long enough for the display to fade out and the panel to fade in, both on real time although
    // the game is held.
    Run(1.2f);
    ASSERT_FALSE(Shoot(1280, 720, "hud_paused.png").empty());
    EXPECT_EQ(engine::Time::timeScale, 0.f);
}

// Every icon of the interface on one sheet (hud_icons.png): per hero his portrait and his three actions, then
// the shared icons. Each must put a fair share of its own pixels into its box.
TEST_F(HudShotTest, EveryIconDrawsInsideItsBox) {
    // Four entries per hero come first: portrait, base attack, skill 1, skill 2. For those, a
    // failing icon number divided by 4 gives the hero and the remainder the picture; the shared
    // icons follow.
    std::vector<engine::VectorSprite> icons;
    for (int i = 0; i < GameScripts::kPlayerNameCount; ++i) {
        auto heroName = static_cast<GameScripts::PlayerName>(i);
        auto set = GameScripts::SkillIconLibrary::Load(GameScripts::SkillIconLibrary::NameOf(heroName));
        ASSERT_TRUE(set);
        icons.push_back(GameScripts::HeroPortraits::Portrait(heroName));
        for (const auto* picture : {&set->baseAttack, &set->skill1, &set->skill2})
            icons.push_back(picture->Sprite());
    }
    using GameScripts::HudIcons;
    // Boss(9) lies outside the four bosses and must still draw something.
    for (auto sprite : {HudIcons::Coin(), HudIcons::Gem(), HudIcons::Soul(), HudIcons::Heart(),
                        HudIcons::Pause(), HudIcons::Magnet(), HudIcons::Shield(), HudIcons::Boss(0),
                        HudIcons::Boss(1), HudIcons::Boss(2), HudIcons::Boss(3), HudIcons::Boss(9)})
        icons.push_back(sprite);

    target = engine::OffscreenTarget::Create(1280, 720);
    ASSERT_TRUE(target);
    // The pixel count below compares against these same three channel values, so change both
    // together.
    const Color face = GameScripts::Hex(0x222638);
    target->BeginFrame(GameScripts::Hex(0x141622));
    engine::Canvas& c = target->canvas();
    std::vector<engine::Rect> boxes;
    // Eight icons to a row, 155 pixels apart, with rows 140 apart: icon 9 goes to column 1 of row
    // 1, at 185, 164. Five rows fit into 720 pixels, so the sheet holds 40 icons, and a box
    // further down would be read past the end of the pixel buffer.
    for (size_t i = 0; i < icons.size(); ++i) {
        float x = 30.f + static_cast<float>(i % 8) * 155.f, y = 24.f + static_cast<float>(i / 8) * 140.f;
        c.FillCircle({x + 60, y + 60}, 62, face);
        boxes.push_back({x + 14, y + 14, 92, 92});
        icons[i].icon(c, boxes.back(), Color::White());
    }
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(target->ReadPixels(rgba));
    ASSERT_TRUE(target->SaveScreenshot(std::string(FIVEFOLD_HUD_SHOT_DIR) + "/hud_icons.png"));
    for (size_t i = 0; i < boxes.size(); ++i) {
        int drawn = 0, area = 0;
        for (int y = static_cast<int>(boxes[i].y); y < static_cast<int>(boxes[i].y + boxes[i].h); ++y)
            for (int x = static_cast<int>(boxes[i].x); x < static_cast<int>(boxes[i].x + boxes[i].w);
                 ++x, ++area) {
                // Four bytes per pixel, rows from the top, 1280 pixels to a row as in the target
                // created above.
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4];
                // The three channel differences are added up, and a pixel counts as drawn above
                // 24. One that is 8 off in each channel adds up to exactly 24 and still counts as
                // background.
                if (std::abs(p[0] - 0x22) + std::abs(p[1] - 0x26) + std::abs(p[2] - 0x38) > 24) ++drawn;
            }
        // A box covers 92 by 92 pixels, 8464 in all, so an icon must change more than 1058 of
        // them.
        EXPECT_GT(drawn, area / 8) << "icon " << i;
    }
}

}  // namespace
}  // namespace hud_test
