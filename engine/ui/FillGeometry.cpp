/*
 * Makes convex outlines of shapes and cuts them down to the part a fill shows. Each cut keeps one
 * side of a straight line, which leaves a convex polygon convex. A linear fill is four such cuts
 * against a rectangle, while a radial one is split into wedges of at most 90 degrees, since the
 * whole sweep need not be convex. Angles run counter-clockwise with y up, so sines are subtracted
 * to reach screen coordinates.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the part of a convex polygon where the linear function f is >= 0.
template <typename F>
void KeepWhere(const std::vector<Vec2>& in, std::vector<Vec2>& out, F f) {
    // The two vectors must differ, as the output is emptied before the input is read; callers
    // therefore alternate between two buffers.
    out.clear();
    for (size_t i = 0, n = in.size(); i < n; ++i) {
        Vec2 a = in[i], b = in[(i + 1) % n];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        // The edge crosses the line where f is zero: with fa = 3 and fb = -1 that is 0.75 of the
        // way from a to b. The signs differ here, so the divisor is not zero.
        if ((fa >= 0) != (fb >= 0)) out.push_back(Vec2::Lerp(a, b, fa / (fa - fb)));
    }
}

void AddPiece(const std::vector<Vec2>& poly, ConvexPieces& out) {
    // Fewer than three points enclose no area, as when a cut removes everything.
    if (poly.size() < 3) return;
    out.points.insert(out.points.end(), poly.begin(), poly.end());
    out.sizes.push_back(static_cast<int>(poly.size()));
}

void Arc(Vec2 c, float radius, float fromDeg, int steps, std::vector<Vec2>& out) {
    // Both ends of the quarter turn are included, which gives steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + 90.f * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        out.push_back({c.x + std::cos(a) * radius, c.y - std::sin(a) * radius});
    }
}

float StartAngle(int origin) {
    static const float angles[] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left, counter-clockwise
    return angles[std::clamp(origin, 0, 3)];
}

// The shape's part between two directions (counter-clockwise from `fromDeg` to `toDeg`, at most 90 degrees
// apart), seen from the centre `c` with y up.
void Wedge(const std::vector<Vec2>& shape, Vec2 c, float fromDeg, float toDeg, std::vector<Vec2>& tmp,
           std::vector<Vec2>& piece) {
    Vec2 d0{std::cos(fromDeg * Mathf::Deg2Rad), std::sin(fromDeg * Mathf::Deg2Rad)};
    Vec2 d1{std::cos(toDeg * Mathf::Deg2Rad), std::sin(toDeg * Mathf::Deg2Rad)};
    // Positive on the counter-clockwise side of d. Keeping that side of d0 and the other side of
    // d1 leaves the wedge between them.
    auto cross = [c](Vec2 d, Vec2 p) { return d.x * (c.y - p.y) - d.y * (p.x - c.x); };
    KeepWhere(shape, tmp, [&](Vec2 p) { return cross(d0, p); });
    KeepWhere(tmp, piece, [&](Vec2 p) { return -cross(d1, p); });
}

}  // namespace

void FillGeometry::Outline(ShapeKind shape, const Rect& r, float radius, std::vector<Vec2>& out) {
    out.clear();
    if (shape == ShapeKind::Circle) {
        Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        // About one point per 3 pixels of the longer side: 90 pixels give 30 points.
        int n = std::clamp(static_cast<int>(std::max(r.w, r.h) / 3.f), 16, 96);
        for (int i = 0; i < n; ++i) {
            float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
            out.push_back({c.x + std::cos(a) * r.w / 2, c.y - std::sin(a) * r.h / 2});
        }
        return;
    }
    // At most half the shorter side, so that neighbouring arcs cannot overlap.
    radius = std::clamp(shape == ShapeKind::RoundedRect ? radius : 0.f, 0.f, std::min(r.w, r.h) / 2);
    if (radius < 0.5f) {
        out = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
        return;
    }
    // A radius of 24 gives 8 segments, so 9 points at each corner.
    int steps = std::clamp(static_cast<int>(radius / 3.f), 3, 16);
    // Counter-clockwise on screen from the top-left corner's arc.
    Arc({r.x + radius, r.y + radius}, radius, 90.f, steps, out);
    Arc({r.x + radius, r.y + r.h - radius}, radius, 180.f, steps, out);
    Arc({r.x + r.w - radius, r.y + r.h - radius}, radius, 270.f, steps, out);
    Arc({r.x + r.w - radius, r.y + radius}, radius, 0.f, steps, out);
}

Rect FillGeometry::LinearClip(const Rect& r, FillMethod method, int origin, float amount) {
    amount = Mathf::Clamp01(amount);
    Rect c = r;
    if (method == FillMethod::Horizontal) {
        c.w = r.w * amount;
        // From the right the clip moves over: a width of 200 at 0.25 keeps 50 pixels, starting 150
        // in.
        if (origin == 1) c.x = r.x + r.w - c.w;
    } else if (method == FillMethod::Vertical) {
        c.h = r.h * amount;
        // With y down, a fill from the bottom must move its top edge: a height of 100 at 0.3
        // starts at 70.
        if (origin != 1) c.y = r.y + r.h - c.h;
    }
    return c;
}

void FillGeometry::Clip(std::span<const Vec2> outline, const Rect& r, FillMethod method, int origin, bool clockwise,
                        float amount, ConvexPieces& out) {
    out.Clear();
    if (amount <= 0 || outline.size() < 3) return;
    thread_local std::vector<Vec2> shape, piece, tmp;  // reused: a steady frame allocates nothing
    shape.assign(outline.begin(), outline.end());
    // A full fill needs no cuts and stays one piece, also when radial.
    if (amount >= 1) return AddPiece(shape, out);
    switch (method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            Rect c = LinearClip(r, method, origin, amount);
            KeepWhere(shape, tmp, [&](Vec2 p) { return p.x - c.x; });
            KeepWhere(tmp, piece, [&](Vec2 p) { return c.x + c.w - p.x; });
            KeepWhere(piece, tmp, [&](Vec2 p) { return p.y - c.y; });
            KeepWhere(tmp, piece, [&](Vec2 p) { return c.y + c.h - p.y; });
            return AddPiece(piece, out);
        }
        case FillMethod::Radial360: {
            Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
            float sweep = 360.f * amount, start = StartAngle(origin);
            // Wedges are always built counter-clockwise, so a clockwise fill begins at its far
            // end. From the top (90) at 0.4 the sweep is 144: from is -54, and the wedges run from
            // -54 to 36 and from 36 to 90.
            float from = clockwise ? start - sweep : start;
            for (float a = 0; a < sweep; a += 90.f) {
                Wedge(shape, c, from + a, from + std::min(a + 90.f, sweep), tmp, piece);
                AddPiece(piece, out);
            }
            return;
        }
    }
}

}  // namespace engine
