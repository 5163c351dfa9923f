#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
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

// The triangles' own edges, each as its triangle runs, less those met both ways round.
std::vector<int> Boundary(const std::vector<int>& triangles) {
    std::map<std::pair<int, int>, int> net;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3)
        for (size_t i = 0; i < 3; ++i) {
            int a = triangles[k + i], b = triangles[k + (i + 1) % 3];
            net[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
        }
    std::vector<int> out;
    for (auto [edge, n] : net) {
        for (; n > 0; --n) out.insert(out.end(), {edge.first, edge.second});
        for (; n < 0; ++n) out.insert(out.end(), {edge.second, edge.first});
    }
    return out;
}

using Pixels = std::multiset<std::pair<int, int>>;

Pixels Covered(const std::vector<SpanFiller::Span>& spans) {
    Pixels out;
    for (const auto& s : spans)
        for (int x = s.x0; x < s.x1; ++x) out.insert({s.y, x});
    return out;
}

// Every pixel some triangle covers, once.
Pixels TrianglesOneByOne(const std::vector<Vec2>& pts, const std::vector<int>& triangles, const Rect& clip) {
    std::vector<SpanFiller::Span> spans;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const Vec2 t[3] = {pts[triangles[k]], pts[triangles[k + 1]], pts[triangles[k + 2]]};
        SpanFiller::FillTriangle(t, clip, spans);
    }
    Pixels all = Covered(spans);
    std::set<std::pair<int, int>> once(all.begin(), all.end());
    return Pixels(once.begin(), once.end());
}

// Rigs fill a mesh from its boundary when all its triangles turn one way: each pixel its triangles cover must
// be covered exactly once, and no other.
void ExpectMeshFillsLikeItsTriangles(const std::vector<Vec2>& pts, std::vector<int> triangles, const Rect& clip) {
    SpanFiller filler;
    std::vector<SpanFiller::Span> spans;
    filler.FillEdges(pts, Boundary(triangles), clip, spans);
    Pixels edges = Covered(spans), single = TrianglesOneByOne(pts, triangles, clip);
    ASSERT_EQ(edges, single) << triangles.size() / 3 << " triangles";
}

double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Drops the triangles that do not turn as the first does, as the canvas would not fill such a mesh in one go.
std::vector<int> TurningAlike(const std::vector<Vec2>& pts, const std::vector<int>& triangles) {
    std::vector<int> out;
    double first = 0;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        double t = Turn(pts[triangles[k]], pts[triangles[k + 1]], pts[triangles[k + 2]]);
        if (t == 0 || (first != 0 && (t > 0) != (first > 0))) continue;
        if (first == 0) first = t;
        out.insert(out.end(), {triangles[k], triangles[k + 1], triangles[k + 2]});
    }
    return out;
}

TEST(SpanFillerTest, MeshBoundaryCoversWhatItsTrianglesCover) {
    const Rect clip{0, 0, 64, 48};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // Coordinates on pixel centres and edges half the time: the ties between triangles sharing an edge.
    auto snap = [&](float v) { return unit(rng) < 0.5f ? std::round(v * 2.f) * 0.5f : v; };
    for (int round = 0; round < 600; ++round) {
        Vec2 centre{unit(rng) * 70.f - 3.f, unit(rng) * 54.f - 3.f};
        int n = 3 + static_cast<int>(unit(rng) * 30.f);
        float radius = 1.f + unit(rng) * (round % 3 == 0 ? 30.f : 6.f), width = 0.3f + unit(rng) * 3.f;
        // A star-shaped outline (wobbly radius: concave corners), its fan from the centre, and a ring round it
        // as the outline of a rig part is made, whose quads fold over at sharp concave corners.
        std::vector<Vec2> pts{centre};
        for (int i = 0; i < n; ++i) {
            float a = 6.2831853f * (static_cast<float>(i) + unit(rng) * 0.5f) / static_cast<float>(n);
            float r = radius * (0.4f + unit(rng) * 0.6f);
            pts.push_back({snap(centre.x + r * std::cos(a)), snap(centre.y + r * std::sin(a))});
        }
        for (int i = 0; i < n; ++i) {
            Vec2 p = pts[1 + i], d = p - centre;
            float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1e-3f);
            pts.push_back({snap(p.x + d.x / len * width), snap(p.y + d.y / len * width)});
        }
        std::vector<int> fan, ring;
        for (int i = 0; i < n; ++i) {
            int a = 1 + i, b = 1 + (i + 1) % n, oa = a + n, ob = b + n;
            fan.insert(fan.end(), {0, a, b});
            ring.insert(ring.end(), {a, oa, ob, a, ob, b});
        }
        ExpectMeshFillsLikeItsTriangles(pts, TurningAlike(pts, fan), clip);
        ExpectMeshFillsLikeItsTriangles(pts, TurningAlike(pts, ring), clip);
        if (HasFatalFailure()) return;
    }
}

TEST(SpanFillerTest, MeshBoundaryEdgeCases) {
    const Rect clip{0, 0, 64, 48};
    const std::vector<Vec2> pts{{10, 10}, {30, 10}, {30, 30}, {10, 30}, {20, 20}, {-20, -5}, {90, 60}, {20.5f, 10.5f}};
    const std::vector<std::vector<int>> cases{
        {0, 1, 2, 0, 2, 3},              // a square in two halves
        {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4},  // the same square as a fan round its centre
        {5, 6, 2, 5, 2, 3},              // running off the clip on every side
        {0, 7, 4, 7, 1, 4},              // the shared edge with corners on pixel centres
        {0, 1, 2, 0, 1, 2},              // the same triangle twice: its pixels still once
    };
    for (const auto& triangles : cases) ExpectMeshFillsLikeItsTriangles(pts, triangles, clip);
}

}  // namespace
