#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/SpanFiller.h"

namespace {

using engine::Rect;
using engine::SpanFiller;
using engine::Vec2;

std::vector<SpanFiller::Span> General(const Vec2 (&t)[3], const Rect& clip) {
    SpanFiller filler;
    std::vector<SpanFiller::Span> out;
    int end[1] = {3};
    filler.Fill(t, end, clip, out);
    return out;
}

std::vector<SpanFiller::Span> Triangle(const Vec2 (&t)[3], const Rect& clip) {
    std::vector<SpanFiller::Span> out;
    SpanFiller::FillTriangle(t, clip, out);
    return out;
}

void ExpectSameSpans(const Vec2 (&t)[3], const Rect& clip) {
    auto a = General(t, clip), b = Triangle(t, clip);
    ASSERT_EQ(a.size(), b.size()) << t[0].x << "," << t[0].y << " " << t[1].x << "," << t[1].y << " " << t[2].x << ","
                                  << t[2].y;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].x0, b[i].x0);
        EXPECT_EQ(a[i].x1, b[i].x1);
    }
}

// Rigs are drawn through the triangle path: it must cover exactly the pixels the general filler covers, or
// pictures change.
TEST(SpanFillerTest, TriangleCoversWhatTheGeneralFillCovers) {
    const Rect clip{0, 0, 64, 48};
    const Vec2 cases[][3] = {
        {{10, 10}, {30, 12}, {15, 40}},          // ordinary, counter-clockwise in pixels
        {{15, 40}, {30, 12}, {10, 10}},          // the same, clockwise
        {{5, 5.5f}, {20, 5.5f}, {12, 30}},       // flat top on a row centre
        {{5, 30.5f}, {20, 30.5f}, {12, 2}},      // flat bottom on a row centre
        {{0.5f, 0.5f}, {10.5f, 0.5f}, {0.5f, 10.5f}},  // corners on pixel centres
        {{3, 3}, {9, 9}, {15, 15}},              // collinear
        {{4, 4}, {4, 4}, {4, 4}},                // a point
        {{-20, -10}, {90, 20}, {30, 70}},        // larger than the clip on every side
        {{10, 20}, {10.2f, 20.1f}, {10.1f, 24}}, // a sliver
    };
    for (const auto& t : cases) ExpectSameSpans(t, clip);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-8.f, 72.f), small(-3.f, 3.f);
    for (int i = 0; i < 5000; ++i) {
        Vec2 at{coord(rng), coord(rng)};
        Vec2 t[3] = {at, {at.x + small(rng) * 4, at.y + small(rng) * 4}, {at.x + small(rng), at.y + small(rng)}};
        if (i % 2) t[1] = {coord(rng), coord(rng)};
        ExpectSameSpans(t, clip);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
