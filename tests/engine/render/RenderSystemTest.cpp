/*
 * Exercises the render system as a whole: visibility notices, draw order, shape shading, overlays,
 * timed screenshots and allocation-free frames. Tests place coloured squares or shapes in the
 * world, run frames, and then look at the draw list, the notices received or the pixels.
 * Visibility is worked out even when there is no target, while pixel checks need one attached. The
 * render system is a single shared object, so what a test registers with it directly is taken off
 * again by that test.
 */
#include <filesystem>

#include "AllocCounter.h"
#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using test::Near;
using test::Show;

// Records the visibility notices its object receives.
struct VisibilityProbe : Component {
    int visible = 0, invisible = 0;
    // Keeps the order of the notices, which the two counters alone can't show.
    std::vector<bool> log;
    void OnBecameVisible() override {
        ++visible;
        log.push_back(true);
    }
    void OnBecameInvisible() override {
        ++invisible;
        log.push_back(false);
    }
};

class RenderSystemTest : public test::RenderFixture {
protected:
    // A one-unit square without a texture, so it shows its plain colour. Layer and order default
    // to 0.
    SpriteRenderer* MakeSquare(const char* name, Vec2 at, Color color, int layer = 0, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {1, 1};
        sr->sprite = sprite;
        sr->color = color;
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        return sr;
    }
    Color PixelAtWorld(Vec2 w) {
        // Looks through the main camera, so moved cameras are allowed for as long as a frame has
        // been drawn since.
        Vec2 p = Camera::main()->WorldToScreenPoint(w);
        return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(RenderSystemTest, VisibilityNoticesFollowAnObjectInAndOutOfViewWithNoTarget) {
    Camera* cam = MakeCamera();
    // No target is attached here, so the screen size is given by hand to fix the view's width.
    cam->SetScreenSize(1280, 720);  // half-width 8
    SpriteRenderer* sr = MakeSquare("Walker", {20, 0}, Color::White());
    auto* probe = sr->gameObject()->AddComponent<VisibilityProbe>();
    auto* disabledProbe = sr->gameObject()->AddComponent<VisibilityProbe>();
    disabledProbe->SetEnabled(false);  // notices reach disabled components too
    Frames(2);
    EXPECT_EQ(probe->visible, 0);
    EXPECT_FALSE(sr->isVisible());
    // The left edge is at 8.4 - 0.5 = 7.9, just inside the half-width of 8, although the centre is
    // outside. Testing the centre alone would miss it.
    sr->transform().SetPosition({8.4f, 0});  // its left half pokes in past the right edge
    Frames(1);
    EXPECT_TRUE(sr->isVisible());
    EXPECT_EQ(probe->visible, 1);
    EXPECT_EQ(disabledProbe->visible, 1);
    Frames(3);
    EXPECT_EQ(probe->visible, 1);  // once per entry, not per frame
    // The view now spans 22 to 38, so the square at 8.4 drops out without having moved itself.
    cam->transform().SetPosition({30, 0});
    Frames(1);
    EXPECT_EQ(probe->invisible, 1);
    // The view spans 0 to 16 and takes the square in again, which gives the second true in the
    // log.
    cam->transform().SetPosition({8, 0});
    Frames(1);
    sr->gameObject()->SetActive(false);  // leaving by deactivation counts as leaving the view
    Frames(1);
    EXPECT_EQ(probe->log, (std::vector<bool>{true, false, true, false}));
    sr->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(probe->log.back(), true);
}

TEST_F(RenderSystemTest, NothingIsVisibleWithoutACamera) {
    SpriteRenderer* sr = MakeSquare("Lonely", {0, 0}, Color::White());
    // The square is active and at the origin, so the missing camera is the one thing that keeps it
    // from being visible.
    Frames(1);
    EXPECT_FALSE(sr->isVisible());
}

TEST_F(RenderSystemTest, DrawsSortedByLayerThenOrderThenAge) {
    MakeCamera();
    AttachTarget(320, 180);
    // All at the same place; what shows is what was drawn last. Layers are plain numbers, negative ones
    // behind a renderer that sets none.
    auto* hero = MakeSquare("Hero", {0, 0}, {1, 0, 0, 1}, 5, 0);
    // The high order of 100 must not lift it out of its low layer; the effect on layer 7 with
    // order -100 tests the same from the other end.
    auto* skyHigh = MakeSquare("SkyHigh", {0, 0}, {0, 1, 0, 1}, -4, 100);
    auto* heroLow = MakeSquare("HeroLow", {0, 0}, {0, 0, 1, 1}, 5, -5);
    // Same layer and order as the hero but created later, so the tie puts it on top.
    auto* heroTwin = MakeSquare("HeroTwin", {0, 0}, {1, 1, 0, 1}, 5, 0);
    auto* effects = MakeSquare("Effect", {2, 0}, {1, 1, 1, 1}, 7, -100);
    auto* unnamed = MakeSquare("Unnamed", {-2, 0}, {1, 1, 1, 1}, 0, 50);  // above the backdrop
    auto* ground = MakeSquare("Ground", {-2, 0}, {1, 1, 1, 1}, 1, -50);
    Frames(1);
    std::vector<Renderer*> expected{skyHigh, unnamed, ground, heroLow, hero, heroTwin, effects};
    EXPECT_EQ(RenderSystem::Get().drawList(), expected);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), {1, 1, 0, 1})) << Show(PixelAtWorld({0, 0}));
    // Changed after a frame has been drawn, so the order has to be worked out afresh. The twin
    // falls below both others on layer 5 and the hero's red shows.
    heroTwin->sortingOrder = -10;
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), {1, 0, 0, 1}));
    EXPECT_EQ(GameObject::Create("Fresh")->AddComponent<SpriteRenderer>()->sortingLayer, 0)
        << "a renderer starts on layer 0";
}

TEST_F(RenderSystemTest, ShapesLandWhereTheCameraSays) {
    Camera* cam = MakeCamera({50, 0}, {0.1f, 0.1f, 0.2f, 1});
    AttachTarget(640, 360);
    GameObject* go = GameObject::Create("Blob");
    go->transform().SetPosition({53, 1});
    auto* shapes = go->AddComponent<ShapeRenderer>();
    shapes->AddShape(Shape::Ellipse({0, 0}, {1, 0.5f}, {0.9f, 0.2f, 0.1f, 1}));
    // The rim would brighten part of the fill, and the first sample expects its plain colour.
    shapes->EditShapes()[0].rim = false;
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({53, 1}), {0.9f, 0.2f, 0.1f, 1})) << Show(PixelAtWorld({53, 1}));
    // One unit above the centre, beyond the ellipse's half-height of 0.5.
    EXPECT_TRUE(Near(PixelAtWorld({53, 2}), cam->backgroundColor));
    // The outline: just outside the fill, 45 % of its brightness.
    Color edge = PixelAtWorld({54.02f, 1});
    EXPECT_TRUE(Near(edge, {0.9f * 0.45f, 0.2f * 0.45f, 0.1f * 0.45f, 1}, 0.05f)) << Show(edge);
}

TEST_F(RenderSystemTest, RimLightsTheSkySideOnly) {
    MakeCamera();
    AttachTarget(640, 360);
    GameObject* go = GameObject::Create("Body");
    auto* shapes = go->AddComponent<ShapeRenderer>();
    Color fill{0.5f, 0.3f, 0.2f, 1};
    shapes->AddShape(Shape::Box({0, 0}, {2, 2}, fill));
    Frames(1);
    Color top = PixelAtWorld({0, 0.9f}), bottom = PixelAtWorld({0, -0.9f}), middle = PixelAtWorld({0, 0});
    EXPECT_TRUE(Near(top, fill.Shade(1.3f))) << Show(top);
    EXPECT_TRUE(Near(bottom, fill)) << Show(bottom);
    EXPECT_TRUE(Near(middle, fill)) << Show(middle);
    // The box's own bottom now faces up. The rim has to be chosen by direction in the world;
    // chosen in the box's own space, it would have turned to the bottom.
    go->transform().SetRotation(180);  // upside down: the rim stays on top
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.9f}), fill.Shade(1.3f)));
    EXPECT_TRUE(Near(PixelAtWorld({0, -0.9f}), fill));
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldByDepth) {
    MakeCamera();
    AttachTarget(320, 180);
    MakeSquare("World", {0, 0}, {1, 0, 0, 1}, 8, 1000);
    std::vector<int> order;
    auto& rs = RenderSystem::Get();
    // Added first but with the greater depth, so a system that kept to the order of adding would
    // leave green on top. Both rectangles cover pixel (160, 90), the middle of the screen, where
    // the red square also lies.
    int a = rs.AddOverlay(10, [&](Canvas& c) {
        order.push_back(10);
        c.FillRect({150, 80, 20, 20}, {0, 0, 1, 1});
    });
    int b = rs.AddOverlay(-5, [&](Canvas& c) {
        order.push_back(-5);
        c.FillRect({150, 80, 20, 20}, {0, 1, 0, 1});
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{-5, 10}));
    EXPECT_TRUE(Near(target->ReadPixel(160, 90), {0, 0, 1, 1}));
    rs.RemoveOverlay(a);
    Frames(1);
    EXPECT_TRUE(Near(target->ReadPixel(160, 90), {0, 1, 0, 1}));
    // The callbacks hold a reference to the local vector, so both have to be removed before it
    // goes out of scope.
    rs.RemoveOverlay(b);
}

TEST_F(RenderSystemTest, ScreenshotIsTakenAtTheRequestedFrame) {
    MakeCamera({0, 0}, {0.2f, 0.4f, 0.6f, 1});
    AttachTarget(160, 90);
    std::string path = (std::filesystem::path(::testing::TempDir()) / "render_at_frame.png").string();
    // A picture left by an earlier run would make the first check below fail.
    std::filesystem::remove(path);
    // With the count at F, the shot is asked for at F + 3. Three frames leave it pending and the
    // fourth writes the file, so the next frame run counts as F itself.
    RenderSystem::Get().RequestScreenshot(path, Time::frameCount + 3);
    Frames(3);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(RenderSystem::Get().screenshotPending());
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(RenderSystem::Get().screenshotPending());
}

TEST_F(RenderSystemTest, SteadyFramesOfAWorldAllocateNothing) {
    MakeCamera();
    AttachTarget(320, 180);
    for (int i = 0; i < 40; ++i) {
        // Two rows of 20 with x from -10 to 9. With a half-width of 8, the columns at -10, -9 and
        // 9 are out of view, so the frames measured include both drawn and skipped squares.
        auto* sr = MakeSquare("Tile", {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20)}, {0.5f, 0.5f, 0.5f, 1});
        sr->gameObject()->AddComponent<VisibilityProbe>();
    }
    // The probes' first notices grow their logs, which allocates. Nothing moves afterwards, so no
    // further notices come while counting.
    Frames(3);
    size_t before = test::AllocationCount();
    Frames(10);
    EXPECT_EQ(test::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace engine
