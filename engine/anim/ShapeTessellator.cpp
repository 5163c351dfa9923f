/*
 * Makes outlines for authored shapes and turns them into index triangles for filling. Capsule,
 * Ellipse and Rectangle only produce raw points around the origin; Finish takes such a contour,
 * moves it by the offset, cleans and checks it, and stores the result in the attachment.
 * Triangulate relies on those checks: it expects a counter-clockwise ring without repeated
 * neighbours or crossings. Boundary is then derived from the triangles rather than the contour, so
 * its edges match the area that is really filled.
 */
#include "engine/anim/ShapeTessellator.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine::anim {

namespace {
// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return 0.5f * area;
}

// Adds steps + 1 points because both end angles are included; steps must be above zero, as it
// divides.
void AppendArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float fromDeg, float toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a vertex that
// merely touches a candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The signs must differ strictly on both segments, so touching ends and collinear overlaps do not
// count as a crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersects(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the wrap
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}
}  // namespace

// The length includes the round ends: length 4 and width 2 give r = 1 and h = 1, so the tips lie
// at x = -2 and 2. A width above the length clamps h to 0 and leaves a circle, whose doubled arc
// ends Finish drops.
std::vector<Vec2> ShapeTessellator::Capsule(float length, float width, int circleSegments) {
    float r = width * 0.5f, h = std::max(0.f, length * 0.5f - r);
    int steps = std::max(2, circleSegments / 2);
    std::vector<Vec2> out;
    AppendArc(out, {h, 0}, {r, r}, -90.f, 90.f, steps);
    AppendArc(out, {-h, 0}, {r, r}, 90.f, 270.f, steps);
    return out;
}

std::vector<Vec2> ShapeTessellator::Ellipse(float width, float height, int circleSegments) {
    int steps = std::max(3, circleSegments);
    std::vector<Vec2> out;
    AppendArc(out, {0, 0}, {width * 0.5f, height * 0.5f}, 0.f, 360.f, steps);
    out.pop_back();  // the arc closes on its first point
    return out;
}

std::vector<Vec2> ShapeTessellator::Rectangle(float width, float height) {
    float w = width * 0.5f, h = height * 0.5f;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

// On failure the contour and boundary keep their old values, but the triangles may already have
// been cleared or partly refilled.
bool ShapeTessellator::Finish(ShapeAttachment& shape, std::vector<Vec2> contour, const Affine& offset) {
    for (Vec2& p : contour) p = offset.Apply(p);
    std::vector<Vec2> clean;
    // The first loop compares each point with the last one kept; the second removes points at the
    // end that repeat the first, since the contour closes implicitly.
    for (Vec2 p : contour)
        if (clean.empty() || (p - clean.back()).SqrLength() > 1e-10f) clean.push_back(p);
    while (clean.size() > 1 && (clean.front() - clean.back()).SqrLength() <= 1e-10f) clean.pop_back();
    if (clean.size() < 3 || clean.size() > kMaxContour) return false;
    float area = SignedArea(clean);
    if (std::fabs(area) < 1e-8f || SelfIntersects(clean)) return false;
    // Comes after the offset because a mirroring offset turns the winding round. The ear test
    // needs a positive area.
    if (area < 0) std::reverse(clean.begin(), clean.end());
    if (!Triangulate(clean, shape.triangles)) return false;
    shape.boundary = Boundary(shape.triangles);
    shape.contour = std::move(clean);
    return true;
}

// Sorting brings equal undirected edges together, and the sum of their directions tells what
// survives. A rectangle is cut into (3,0,1) and (1,2,3): the diagonal appears as 1 to 3 and as 3
// to 1, nets 0 and vanishes, leaving 0-1, 3-0, 1-2 and 2-3.
std::vector<std::uint16_t> ShapeTessellator::Boundary(const std::vector<std::uint16_t>& triangles) {
    struct Edge {
        std::uint16_t lo, hi;
        int dir;  // +1 when it runs from lo to hi
    };
    std::vector<Edge> edges;
    for (size_t k = 0; k + 2 < triangles.size(); k += 3)
        for (size_t i = 0; i < 3; ++i) {
            std::uint16_t a = triangles[k + i], b = triangles[k + (i + 1) % 3];
            edges.push_back({std::min(a, b), std::max(a, b), a < b ? 1 : -1});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) { return std::pair{x.lo, x.hi} < std::pair{y.lo, y.hi}; });
    std::vector<std::uint16_t> out;
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        int net = 0;
        for (; j < edges.size() && edges[j].lo == edges[i].lo && edges[j].hi == edges[i].hi; ++j) net += edges[j].dir;
        for (; net > 0; --net) out.insert(out.end(), {edges[i].lo, edges[i].hi});
        for (; net < 0; ++net) out.insert(out.end(), {edges[i].hi, edges[i].lo});
        i = j;
    }
    return out;
}

// Ear clipping; fine for the few dozen points a rig shape has.
bool ShapeTessellator::Triangulate(const std::vector<Vec2>& pts, std::vector<std::uint16_t>& out) {
    std::vector<std::uint16_t> ring(pts.size());
    std::iota(ring.begin(), ring.end(), std::uint16_t{0});
    out.clear();
    // Bounds the passes, so a ring in which no ear can be found ends the loop with more than three
    // points and returns false instead of spinning.
    size_t guard = ring.size() * ring.size() + 8;
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        size_t n = ring.size();
        std::uint16_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
        float turn = Cross(a, b, c);
        // The point leaves the ring but stays in the contour, so no later triangle refers to it.
        if (std::fabs(turn) < 1e-9f) {  // a point on a straight run adds no area
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            i = i % ring.size();
            continue;
        }
        bool ear = turn > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            std::uint16_t ip = ring[k];
            if (ip != ia && ip != ib && ip != ic && InsideTriangle(pts[ip], a, b, c)) ear = false;
        }
        if (!ear) {
            i = (i + 1) % n;
            continue;
        }
        out.insert(out.end(), {ia, ib, ic});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        // After the erase, i already names the following point; the modulo only matters when the
        // last one was removed.
        i = i % ring.size();
    }
    if (ring.size() != 3) return false;
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return true;
}

}  // namespace engine::anim
