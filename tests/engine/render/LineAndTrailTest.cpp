/*
 * Checks lines, trails and text meshes by their bounds, point counts and rendered pixels. Objects
 * are moved through their transforms and the world is stepped at 1/60 s, which both ages trail
 * points and redraws the target. Tests that read pixels need a camera and target first; the
 * trail's ring test works without either, as it looks at counts and allocations alone.
 */
#include "AllocCounter.h"
#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using test::Near;
using test::Show;

class LineAndTrailTest : public test::RenderFixture {
protected:
    Color PixelAtWorld(Vec2 w) {
        // The projected point is cut down to whole pixels, so samples are kept clear of edges.
        Vec2 p = Camera::main()->WorldToScreenPoint(w);
        return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(LineAndTrailTest, LineInLocalSpaceFollowsItsObjectAndFadesAlongItsLength) {
    MakeCamera();
    AttachTarget(320, 180);
    GameObject* go = GameObject::Create("Beam");
    auto* line = go->AddComponent<LineRenderer>();
    Vec2 pts[2] = {{0, 0}, {4, 0}};
    line->SetPositions(pts);
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    // Moves the local points to world x from -2 to 2 at y = 1. The samples at -1.9 and 1.9 are 0.1
    // / 4 = 2.5 % in from the ends, so the colour is already slightly blended and needs the wider
    // tolerance of 0.06.
    go->transform().SetPosition({-2, 1});
    Frames(1);
    EXPECT_TRUE(Near(PixelAtWorld({-1.9f, 1}), {1, 0, 0, 1}, 0.06f)) << Show(PixelAtWorld({-1.9f, 1}));
    EXPECT_TRUE(Near(PixelAtWorld({1.9f, 1}), {0, 0, 1, 1}, 0.06f));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), {0, 0, 0, 1}));
    Rect b = line->bounds();
    // The ends are at -2 and 2, so the bounds reach 0.5 past them: the full line width, not half
    // of it.
    EXPECT_NEAR(b.x, -2.5f, 1e-4f);
    EXPECT_NEAR(b.x + b.w, 2.5f, 1e-4f);
    line->SetPosition(7, {1, 1});  // outside the list: ignored
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(LineAndTrailTest, TrailKeepsOnlyRecentPointsInAFixedRing) {
    GameObject* go = GameObject::Create("Shuriken");
    auto* trail = go->AddComponent<TrailRenderer>(16);
    trail->time = 0.25f;
    trail->minVertexDistance = 0.01f;
    // Lets first-frame work happen before allocations are counted.
    Frames(1);
    size_t before = test::AllocationCount();
    for (int i = 0; i < 120; ++i) {
        // A step of 0.1 is well over minVertexDistance, so each frame can add a point. In 0.25 s
        // that makes about 15, close to the ring's 16.
        go->transform().SetPosition({static_cast<float>(i) * 0.1f, 0});
        Frames(1);
        EXPECT_LE(trail->positionCount(), 16);
    }
    EXPECT_EQ(test::AllocationCount() - before, 0u);
    EXPECT_GE(trail->positionCount(), 14);  // 0.25 s at 60 frames per second, capped by the ring
    trail->emitting = false;
    // 20 frames last 0.33 s, longer than the 0.25 s a point lives.
    Frames(20);  // old points age out
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 1);  // standing still: one point
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(LineAndTrailTest, TrailIsDrawnBehindTheMovingObject) {
    MakeCamera();
    AttachTarget(320, 180);
    GameObject* go = GameObject::Create("Wisp");
    auto* trail = go->AddComponent<TrailRenderer>();
    // The whole run takes 31 frames, about 0.52 s, so the point laid at x = 0 halfway through is
    // still alive when the pixels are read.
    trail->time = 1;
    trail->startWidth = trail->endWidth = 0.4f;
    trail->startColor = trail->endColor = {0, 1, 1, 1};
    for (int i = 0; i <= 30; ++i) {
        go->transform().SetPosition({-3 + static_cast<float>(i) * 0.2f, 0});
        Frames(1);
    }
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), {0, 1, 1, 1})) << Show(PixelAtWorld({0, 0}));
    EXPECT_TRUE(Near(PixelAtWorld({0, 1}), {0, 0, 0, 1}));
}

TEST_F(LineAndTrailTest, TextMeshDrawsAtItsObjectAndBoundsMatchItsText) {
    MakeCamera();
    AttachTarget(320, 180);
    GameObject* go = GameObject::Create("Label");
    go->transform().SetPosition({2, 1});
    auto* text = go->AddComponent<TextMesh>();
    text->text = "1234";
    text->characterSize = 1;
    text->textColor = {1, 1, 0, 1};
    // Bounds are asked for before any frame has run, so they can't depend on the text having been
    // drawn.
    Rect b = text->bounds();
    EXPECT_GT(b.w, 1.5f);
    EXPECT_NEAR(b.x + b.w * 0.5f, 2, 1e-3f);
    EXPECT_NEAR(b.y + b.h * 0.5f, 1, 1e-3f);
    Frames(1);
    std::vector<uint8_t> px;
    ASSERT_TRUE(target->ReadPixels(px));
    // Screen y grows downwards, so the world's top left corner gives the smallest pixel
    // coordinates and the bottom right corner the largest.
    Vec2 lo = Camera::main()->WorldToScreenPoint({b.x, b.y + b.h}), hi = Camera::main()->WorldToScreenPoint({b.x + b.w, b.y});
    int inside = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            // Four bytes per pixel, row by row. Strong red and green together mark the yellow text
            // against the black background.
            bool lit = px[(y * 320 + x) * 4] > 128 && px[(y * 320 + x) * 4 + 1] > 128;
            // One pixel of slack on each side allows for the cut to whole pixels and for soft
            // glyph edges.
            bool in = x >= static_cast<int>(lo.x) - 1 && x <= static_cast<int>(hi.x) + 1 && y >= static_cast<int>(lo.y) - 1 &&
                      y <= static_cast<int>(hi.y) + 1;
            (in ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
