/*
 * Tests filled images at two levels. The geometry tests cut an outline with FillGeometry::Clip and
 * compare areas, which needs no drawing. The pixel tests draw one red square on an offscreen
 * target and read back a pixel in each quadrant, which shows whether the fill starts on the right
 * side and turns the right way, something an area cannot tell. FillPixelTest keeps the target and
 * the image, so a test only changes the fill settings and asks for the quadrants again.
 */
#include <SDL.h>

#include <cmath>
#include <memory>

#include "UIFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// Sums the area of all pieces with the shoelace formula. The points of the pieces lie one after
// another in a single list and sizes tells where each ends: with sizes 4 and 3, the second piece
// starts at point 4.
float Area(const ConvexPieces& pieces) {
    float area = 0;
    size_t at = 0;
    for (int n : pieces.sizes) {
        for (int i = 0; i < n; ++i) {
            // The remainder joins the last corner to the first, which closes the piece without a
            // repeated point.
            Vec2 a = pieces.points[at + static_cast<size_t>(i)], b = pieces.points[at + static_cast<size_t>((i + 1) % n)];
            area += a.x * b.y - a.y * b.x;
        }
        at += static_cast<size_t>(n);
    }
    // The sign only reflects the winding, so it is dropped once, after the sum.
    return std::fabs(area) / 2;  // every piece has the outline's winding
}

TEST(FillGeometryTest, RadialFillOfACircleCoversItsShareFromEveryOrigin) {
    Rect r{100, 50, 200, 200};
    std::vector<Vec2> circle;
    FillGeometry::Outline(ShapeKind::Circle, r, 0, circle);
    ConvexPieces all, part;
    // The full fill is the yardstick. The outline is a polygon, slightly smaller than a true
    // circle, so shares are compared with its own area and not with pi times the radius squared.
    FillGeometry::Clip(circle, r, FillMethod::Radial360, 0, true, 1, all);
    for (float amount : {0.05f, 0.25f, 0.5f, 0.8f})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false}) {
                FillGeometry::Clip(circle, r, FillMethod::Radial360, origin, clockwise, amount, part);
                EXPECT_NEAR(Area(part) / Area(all), amount, 0.01f) << amount << " " << origin << " " << clockwise;
            }
    // The same output still holds pieces from the last pass, so this also shows that Clip empties
    // it when there is nothing to fill.
    FillGeometry::Clip(circle, r, FillMethod::Radial360, 0, true, 0, part);
    EXPECT_TRUE(part.sizes.empty());
}

TEST(FillGeometryTest, LinearFillsKeepTheirShareOfARoundedBar) {
    Rect r{0, 0, 300, 40};
    std::vector<Vec2> bar;
    FillGeometry::Outline(ShapeKind::Rect, r, 0, bar);
    ConvexPieces part;
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical})
        for (int origin : {0, 1}) {
            FillGeometry::Clip(bar, r, m, origin, true, 0.3f, part);
            // With square corners the share is exact in either direction: 0.3 * 300 * 40 = 3600.
            EXPECT_NEAR(Area(part), 0.3f * 300 * 40, 0.5f);
        }
    // A radius of 20 is half the height, so the ends are full half circles; the cut at x 150 must
    // still be clean.
    FillGeometry::Outline(ShapeKind::RoundedRect, r, 20, bar);
    FillGeometry::Clip(bar, r, FillMethod::Horizontal, 1, true, 0.5f, part);  // from the right
    for (Vec2 p : part.points) EXPECT_GE(p.x, 150 - 1e-3f);
}

// Draws one filled image on an offscreen target and tells which quadrants of it are painted.
class FillPixelTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The video subsystem has to be up before the offscreen target is created.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        target = OffscreenTarget::Create(1280, 720);
        // Ends SetUp at once if there is no target. gtest then skips the test body, which would
        // otherwise use a null image.
        ASSERT_TRUE(target);
        // 200 by 200 around (640, 360) covers x 540 to 740 and y 260 to 460. That puts the sampled
        // points 50 away from the middle on both axes, well clear of the edges of a quarter fill.
        image = UIFactory::CreateImage(root(), VectorSprite::Rectangle(), Color{1, 0, 0, 1}, {200, 200});
        image->type = Image::Type::Filled;
    }
    void TearDown() override {
        // The target goes before the base fixture is torn down and before the members are
        // destroyed.
        target.reset();
        UIFixture::TearDown();
    }
    // Painted flags for the top-left, top-right, bottom-right and bottom-left quadrant centres.
    std::array<bool, 4> Quadrants() {
        target->BeginFrame(Color::Black());
        UICanvas::DrawAll(target->canvas());
        const Vec2 at[4] = {{590, 310}, {690, 310}, {690, 410}, {590, 410}};
        std::array<bool, 4> painted{};
        // The image is pure red on black, so the red channel alone tells painted from empty, and
        // 0.5 leaves room for blending.
        for (int i = 0; i < 4; ++i)
            painted[i] = target->ReadPixel(static_cast<int>(at[i].x), static_cast<int>(at[i].y)).r > 0.5f;
        return painted;
    }
    std::unique_ptr<OffscreenTarget> target;
    Image* image = nullptr;
};

using Q = std::array<bool, 4>;

TEST_F(FillPixelTest, QuarterRadialFillPaintsExactlyTheQuarterAfterItsOrigin) {
    struct Case {
        int origin;
        bool clockwise;
        Q painted;
    } cases[] = {
        {2, true, {false, true, false, false}},   // from the top, clockwise: top-right
        {2, false, {true, false, false, false}},  // from the top, counter-clockwise: top-left
        {0, true, {false, false, false, true}},   // from the bottom, clockwise: bottom-left
        {1, true, {false, false, true, false}},   // from the right, clockwise: bottom-right
        {3, false, {false, false, false, true}},  // from the left, counter-clockwise: bottom-left
    };
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = 0.25f;
    for (const Case& c : cases) {
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        EXPECT_EQ(Quadrants(), c.painted) << c.origin << " " << c.clockwise;
    }
    // Three quarters clockwise from the top leave only the last quarter empty, which is the
    // top-left.
    image->fillAmount = 0.75f;
    image->fillOrigin = 2;
    image->fillClockwise = true;
    EXPECT_EQ(Quadrants(), (Q{false, true, true, true}));
}

TEST_F(FillPixelTest, LinearFillsPaintFromTheirOrigin) {
    image->fillAmount = 0.5f;
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 0;
    EXPECT_EQ(Quadrants(), (Q{true, false, false, true}));
    image->fillMethod = FillMethod::Vertical;
    EXPECT_EQ(Quadrants(), (Q{false, false, true, true})) << "a vertical fill rises from the bottom";
    // Origin 1 is the far end of the axis: the top for a vertical fill and the right for a
    // horizontal one.
    image->fillOrigin = 1;
    EXPECT_EQ(Quadrants(), (Q{true, true, false, false}));

    // An icon drawn by code is cut the same way.
    image->sprite = VectorSprite::Icon([](Canvas& c, const Rect& r, Color tint) { c.FillRect(r, tint); });
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 1;
    EXPECT_EQ(Quadrants(), (Q{false, true, true, false}));
    // A full fill must reach all four quadrants even though the origin is still set to the right.
    image->fillAmount = 1;
    EXPECT_EQ(Quadrants(), (Q{true, true, true, true}));
}

}  // namespace
}  // namespace engine::test
