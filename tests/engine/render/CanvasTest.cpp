#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

TEST(Canvas, PolygonInWorldViewLandsWhereTheViewSays) {
    auto target = OffscreenTarget::Create(320, 180);
    ASSERT_TRUE(target);
    target->BeginFrame(Color::Black());
    Canvas& c = target->canvas();
    c.SetWorldView({0, 0}, 4.5f);  // 20 px per unit, origin at (160, 90)
    Vec2 quad[4] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
    c.FillPolygon(quad, {1, 0, 0, 1});
    EXPECT_TRUE(Near(target->ReadPixel(160 + 40, 90 - 30), {1, 0, 0, 1}));  // world (2, 1.5)
    EXPECT_TRUE(Near(target->ReadPixel(160 - 40, 90 + 30), {0, 0, 0, 1}));  // world (-2, -1.5)
    EXPECT_TRUE(Near(target->ReadPixel(160 + 40, 90 + 30), {0, 0, 0, 1}));  // y is up: not below
}

}  // namespace
}  // namespace engine
