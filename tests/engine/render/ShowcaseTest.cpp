/*
 * Renders two finished pictures and saves them as PNGs, checking a few pixels of the second. The
 * first test drives a Canvas by hand between BeginFrame and EndFrame, switching from world units
 * to pixels before the text. The second builds game objects with render components and steps 40
 * frames so that movement, trail and particles build up, then reads pixels back from the frame
 * last drawn. Both take their output paths from ShotPath, and a failed save ends the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

std::string ShotPath(const char* name) {
    const char* dir = std::getenv("FIVEFOLD_SHOT_DIR");
    return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

// Every primitive on one frame, saved as a PNG to look at (FIVEFOLD_SHOT_DIR picks the folder).
TEST(Showcase, DrawsEveryPrimitiveAndSavesAPng) {
    auto target = OffscreenTarget::Create(640, 360);
    ASSERT_TRUE(target);
    target->BeginFrame(Color::Black());
    Canvas& c = target->canvas();
    // Half the view's height is 4.5 units, so 9 units span 360 pixels, 40 to a unit, and 16 units
    // span the width of 640: the gradient below fills the frame exactly.
    c.SetWorldView({0, 0}, 4.5f);
    c.FillGradientRect({-8, -4.5f, 16, 9}, {0.95f, 0.55f, 0.22f, 1}, {0.17f, 0.11f, 0.29f, 1});
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, the first straight up, with even ones at radius 1.2 and
        // odd ones at 0.5, make five points. Corner 0 lands at (-5.5, 3.2), corner 1 near (-5.79,
        // 2.40).
        float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5, r = i % 2 ? 0.5f : 1.2f;
        star[i] = {-5.5f + std::cos(a) * r, 2 + std::sin(a) * r};
    }
    c.FillPolygon(star, {1, 0.82f, 0.25f, 1});
    c.FillEllipse({-2.5f, 2}, {1.2f, 0.7f}, {0.12f, 0.6f, 0.55f, 1}, 20);
    c.StrokeEllipse({-2.5f, 2}, {1.2f, 0.7f}, 0.08f, {0.05f, 0.27f, 0.25f, 1}, 20);
    c.FillCapsule({0.5f, 1.5f}, {2.5f, 2.5f}, 0.4f, {0.56f, 0.1f, 0.1f, 1});
    c.FillRoundedRect({3.5f, 1, 3, 2}, 0.4f, {0.08f, 0.09f, 0.13f, 0.9f});
    c.StrokeRoundedRect({3.5f, 1, 3, 2}, 0.4f, 0.06f, {0.5f, 0.55f, 0.65f, 1});
    Vertex tri[3] = {{{-7, -3.5f}, {1, 0, 0, 1}, {}}, {{-4, -3.5f}, {0, 1, 0, 1}, {}}, {{-5.5f, -0.5f}, {0, 0, 1, 1}, {}}};
    c.DrawTriangles(tri);
    Vec2 zig[5] = {{-3, -3}, {-2, -1}, {-1, -3}, {0, -1}, {1, -3}};
    c.StrokePolyline(zig, 0.15f, {0.3f, 0.89f, 1, 1});
    // The two circles have centres 0.6 apart and radius 0.9, so they overlap, and there their
    // colours add up to 0.6, 0.4, 0.1 on top of the background.
    c.SetBlendMode(BlendMode::Additive);
    c.FillCircle({2.5f, -2}, 0.9f, {0.3f, 0.2f, 0.05f, 1});
    c.FillCircle({3.1f, -2}, 0.9f, {0.3f, 0.2f, 0.05f, 1});
    c.SetBlendMode(BlendMode::Alpha);
    auto checker = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color{0.2f, 0.2f, 0.8f, 1});
    checker->smooth = false;
    c.DrawTexture(*checker, {4.5f, -3.5f, 2, 2}, Color::White(), {0.25f, 0, 1, 1});
    c.SetPixelView();
    TextStyle title{28, FontStyle::Bold, {1, 1, 1, 1}, {0.5f, 0}, 2, {0.1f, 0.1f, 0.1f, 1}};
    c.DrawText("Fivefold 123", {320, 8}, title);
    c.DrawText("body text", {452, 76}, {18, FontStyle::Regular, {0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f}});
    std::string path = ShotPath("render_showcase.png");
    ASSERT_TRUE(target->SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    target->EndFrame();
}

class SceneShowcase : public test::RenderFixture {};

// A dusk-forest frame through the render system: sky, hills, a rim-lit figure, glows, a trail,
// world text and an interface panel on top.
TEST_F(SceneShowcase, StageFrameThroughTheRenderSystem) {
    MakeCamera({0, 0}, {0, 0, 0, 1});
    AttachTarget(1280, 720);
    auto* sky = GameObject::Create("Sky")->AddComponent<ShapeRenderer>();
    sky->sortingLayer = -4;  // "sky" in the game's order
    sky->AddShape(Shape::Gradient({0, 0}, {16, 9}, {0.95f, 0.55f, 0.22f, 1}, {0.17f, 0.11f, 0.29f, 1}));
    auto* hills = GameObject::Create("Hills")->AddComponent<ShapeRenderer>();
    hills->sortingLayer = -3;  // "far" in the game's order
    Shape ridge = Shape::Polygon({{-8, -4.5f}, {8, -4.5f}, {8, -1}, {5, 0.5f}, {3, -0.8f}, {0, 1}, {-3, -1.2f}, {-6, 0.3f}, {-8, -1}},
                                 {0.36f, 0.2f, 0.45f, 1});
    // Both are switched off so that the hills get neither the border nor the lit edge that the
    // last check of this test looks for on the hero's body.
    ridge.outline = ridge.rim = false;
    hills->AddShape(ridge);
    auto* ground = GameObject::Create("Ground")->AddComponent<ShapeRenderer>();
    ground->sortingLayer = 1;  // "ground" in the game's order
    ground->AddShape(Shape::Box({0, -3.8f}, {16, 1.4f}, {0.36f, 0.23f, 0.14f, 1}));
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().SetPosition({-4, -2.2f});
    auto* body = hero->AddComponent<ShapeRenderer>();
    body->sortingLayer = 5;  // "hero" in the game's order
    // The upper cap ends at 0.5 + 0.35 = 0.85 above the hero's origin, just where the head's
    // ellipse begins (1.15 - 0.3). The rim check at 0.8 depends on this.
    body->AddShape(Shape::Capsule({0, -0.2f}, {0, 0.5f}, 0.35f, {0.12f, 0.31f, 0.47f, 1}));
    body->AddShape(Shape::Ellipse({0, 1.15f}, {0.3f, 0.3f}, {0.91f, 0.76f, 0.62f, 1}));
    body->AddShape(Shape::Polygon({{-0.45f, 1.3f}, {0.45f, 1.3f}, {0.2f, 1.55f}, {0, 1.75f}, {-0.2f, 1.55f}}, {0.1f, 0.1f, 0.12f, 1}));
    auto* trail = hero->AddComponent<TrailRenderer>();  // Default layer: above the hills
    trail->startColor = {0.3f, 0.9f, 1, 0.8f};
    trail->endColor = {0.3f, 0.9f, 1, 0};
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>(120);
    sparks->transform().SetPosition({3, -2});
    sparks->sortingLayer = 7;  // "effects" in the game's order
    sparks->blendMode = BlendMode::Additive;
    sparks->startColorMin = {1, 0.6f, 0.1f, 1};
    sparks->startColorMax = {1, 0.9f, 0.3f, 1};
    sparks->startSpeed = {1, 3};
    sparks->startSize = {0.08f, 0.2f};
    sparks->gravity = {0, -2};
    sparks->rateOverTime = 80;
    sparks->colorOverLifetime.keys = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LineRenderer>();
    bolt->sortingLayer = 6;  // "projectiles" in the game's order
    Vec2 zig[5] = {{0, 3}, {0.4f, 2.2f}, {-0.2f, 1.6f}, {0.5f, 0.8f}, {0.1f, 0}};
    bolt->SetPositions(zig);
    bolt->startWidth = 0.12f;
    bolt->endWidth = 0.02f;
    bolt->startColor = {0.8f, 1, 1, 1};
    bolt->endColor = {0.3f, 0.9f, 1, 1};
    GameObject* label = GameObject::Create("Label");
    label->transform().SetPosition({-4, 0.2f});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "+10";
    text->textColor = {1, 0.82f, 0.25f, 1};
    text->outline = 0.04f;
    // Overlay coordinates are pixels, and the text is centred on the panel: 440 + 400 / 2 = 640
    // and 24 + 90 / 2 = 69. The id is kept for removing the overlay.
    int overlay = RenderSystem::Get().AddOverlay(0, [](Canvas& c) {
        c.FillRoundedRect({440, 24, 400, 90}, 16, {0.078f, 0.086f, 0.133f, 0.9f});
        c.StrokeRoundedRect({440, 24, 400, 90}, 16, 2, {0.3f, 0.33f, 0.42f, 1});
        c.DrawText("DISTANCE 1234 m", {640, 69}, {30, FontStyle::Bold, Color::White(), {0.5f, 0.5f}, 2});
    });
    // The hero moves before each frame, as a trail needs movement to show. The last step, i = 39,
    // leaves it at about (-2.05, -1.9).
    for (int i = 0; i < 40; ++i) {
        hero->transform().SetPosition({-4 + 0.05f * static_cast<float>(i), -2.2f + 0.3f * std::sin(0.2f * static_cast<float>(i))});
        Frames(1);
    }
    std::string path = ShotPath("render_scene.png");
    ASSERT_TRUE(target->SaveScreenshot(path));
    // Removing the overlay does not redraw the frame, so the reads below still see the full scene,
    // while the close-up comes without the panel.
    RenderSystem::Get().RemoveOverlay(overlay);
    Vec2 skyTop = Camera::main()->WorldToScreenPoint({0, 4.4f});
    // At 80 pixels a unit, y 4.4 is row 8, above the panel's first row, 24. It lies 0.1 of 9 units
    // short of the gradient's end, hence the wider tolerance.
    EXPECT_TRUE(test::Near(target->ReadPixel(static_cast<int>(skyTop.x), static_cast<int>(skyTop.y)), {0.17f, 0.11f, 0.29f, 1}, 0.05f));
    // Row 690 is y = 4.5 - 690 / 80, about -4.13, inside the ground box, which runs from -4.5 to
    // -3.1.
    EXPECT_TRUE(test::Near(target->ReadPixel(640, 690), {0.36f, 0.23f, 0.14f, 1}));
    EXPECT_GT(sparks->particleCount(), 20);
    // Close up on the figure: outlines and rims hold at any zoom.
    Camera::main()->orthographicSize = 1.2f;
    // The view is now 2.4 units high, from 0.6 below the hero's origin to 1.8 above it, which
    // holds the figure's shapes from -0.55 to 1.75.
    Camera::main()->transform().SetPosition(hero->transform().position() + Vec2{0, 0.6f});
    Frames(1);
    ASSERT_TRUE(target->SaveScreenshot(ShotPath("render_scene_closeup.png")));
    Vec2 top = Camera::main()->WorldToScreenPoint(hero->transform().position() + Vec2{0, 0.8f});  // the body's top
    Color rim = target->ReadPixel(static_cast<int>(top.x), static_cast<int>(top.y));
    // The sampled point is 0.05 units below the cap's top, 15 pixels at 300 a unit, so it must
    // fall in the rim, which is the body colour shaded by 1.3.
    EXPECT_TRUE(test::Near(rim, Color{0.12f, 0.31f, 0.47f, 1}.Shade(1.3f))) << test::Show(rim);
}

}  // namespace
}  // namespace engine
