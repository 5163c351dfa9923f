/*
 * Cuts polygons into triangles by ear clipping, and tells their orientation and convexity from
 * signed areas. Triangulate uses SignedArea to list the corners counter-clockwise in a ring, then
 * walks it, cutting each corner IsEar accepts until three remain or a whole lap finds none.
 */
#include "engine/render/Triangulator.h"

namespace engine {

namespace {
// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// For a counter-clockwise ring: the corner at `i` is an ear when it turns left and holds no other vertex.
bool IsEar(std::span<const Vec2> pts, const std::vector<int>& ring, size_t i) {
    size_t n = ring.size();
    Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    if (Cross(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        Vec2 p = pts[ring[k]];
        // Another vertex at the same place as a corner would count as inside and block the ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}
}  // namespace

float Triangulator::SignedArea(std::span<const Vec2> pts) {
    float area = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool Triangulator::IsConvex(std::span<const Vec2> pts) {
    size_t n = pts.size();
    if (n < 4) return true;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
        // Corners that are nearly straight, or have repeated points, turn neither way and must not
        // set the sign.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

void Triangulator::Triangulate(std::span<const Vec2> pts, std::vector<int>& out, std::vector<int>& ring) {
    size_t n = pts.size();
    if (n < 3) return;
    ring.clear();
    bool ccw = SignedArea(pts) >= 0;
    // A clockwise outline is reversed, so four points become 3, 2, 1, 0 and the ears come out
    // counter-clockwise either way.
    for (size_t i = 0; i < n; ++i) ring.push_back(static_cast<int>(ccw ? i : n - 1 - i));
    // `guard` counts corners refused in a row and restarts after each cut, so the loop ends once
    // it reaches the ring's size.
    size_t guard = 0, i = 0;
    while (ring.size() > 3 && guard < ring.size()) {
        if (IsEar(pts, ring, i)) {
            size_t m = ring.size();
            out.push_back(ring[(i + m - 1) % m]);
            out.push_back(ring[i]);
            out.push_back(ring[(i + 1) % m]);
            ring.erase(ring.begin() + static_cast<long>(i));
            guard = 0;
            // After the erase, `i` already names the next corner; it wraps only when the last one
            // was cut.
            if (i >= ring.size()) i = 0;
        } else {
            ++guard;
            i = (i + 1) % ring.size();
        }
    }
    // Whatever remains (a triangle, or a ring with no ear because the outline crosses itself).
    for (size_t k = 1; k + 1 < ring.size(); ++k) {
        out.push_back(ring[0]);
        out.push_back(ring[k]);
        out.push_back(ring[k + 1]);
    }
}

}  // namespace engine
