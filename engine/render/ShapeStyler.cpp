/*
 * Draws a shape in layers: the fill, then the rim band inside its edge, then the outline band
 * outside it. Both bands join the outline to a copy of it shifted along the corner normals, which
 * Draw computes once for the two. They also share the _inner buffer, so each clears it before
 * filling it.
 */
#include "engine/render/ShapeStyler.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Triangulator.h"

namespace engine {

namespace {
// Outward normals, lengthened at corners so an offset band keeps its width (capped at spikes).
void Normals(std::span<const Vec2> pts, std::vector<Vec2>& out) {
    size_t n = pts.size();
    out.clear();
    // Flips the normals with the winding, so they point outward for either direction of travel.
    float sign = Triangulator::SignedArea(pts) >= 0 ? 1.f : -1.f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 d0 = (pts[i] - pts[(i + n - 1) % n]).Normalized(), d1 = (pts[(i + 1) % n] - pts[i]).Normalized();
        Vec2 n0 = Vec2{d0.y, -d0.x} * sign, n1 = Vec2{d1.y, -d1.x} * sign;
        // A repeated point gives an edge without direction; it borrows the normal of the
        // neighbouring edge.
        if (n0 == Vec2{}) n0 = n1;
        if (n1 == Vec2{}) n1 = n0;
        Vec2 m = (n0 + n1).Normalized();
        if (m == Vec2{}) m = n1;
        // At a square corner the dot product is 0.707, so the normal grows to 1.41 and both
        // adjoining bands keep their width. The floor of 0.35 limits the length to about 2.86.
        out.push_back(m / std::max(Vec2::Dot(m, n1), 0.35f));
    }
}
}  // namespace

void ShapeStyler::Draw(Canvas& canvas, std::span<const Vec2> outline, Color fill, const ShapeStyle& style,
                       bool withOutline, bool withRim, std::span<const int> triangles) {
    if (outline.size() < 3) return;
    canvas.FillPolygon(outline, fill, triangles);
    if (!withOutline && !withRim) return;
    // From the current space to the world the view shows.
    Affine toWorld = canvas.view().Inverse() * canvas.transform();
    // The square root of the area factor is the mean scale; the absolute value keeps it valid
    // under a flip. At scale 2 an outline 0.04 wide is offset by 0.02 in local units.
    float scale = std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
    // A transform squashed to almost nothing cannot be inverted or divided by, so only the fill is
    // drawn.
    if (scale < 1e-6f) return;
    Normals(outline, _normals);
    if (withRim) Rim(canvas, outline, fill, style, toWorld.Inverse().ApplyVector({0, 1}).Normalized());
    if (withOutline) {
        float width = style.outlineWidth / scale;
        _inner.clear();
        for (size_t i = 0; i < outline.size(); ++i) _inner.push_back(outline[i] + _normals[i] * width);
        canvas.FillBand(outline, _inner, fill.Shade(style.outlineShade), true);
    }
}

// A band just inside the outline, thickest where the edge faces straight up and fading to nothing
// at the sides.
void ShapeStyler::Rim(Canvas& canvas, std::span<const Vec2> outline, Color fill, const ShapeStyle& style, Vec2 upLocal) {
    float x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (Vec2 p : outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    float depth = std::min(x1 - x0, y1 - y0) * style.rimFraction;
    _inner.clear();
    bool any = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        // 1 for an edge facing straight up, 0.3 at a dot product of 0.5, and 0 below about 0.29,
        // which is some 73 degrees away from up.
        float facing = Mathf::Clamp01(Vec2::Dot(_normals[i].Normalized(), upLocal) * 1.4f - 0.4f);
        any = any || facing > 0;
        _inner.push_back(outline[i] - _normals[i] * (depth * facing));
    }
    if (any) canvas.FillBand(outline, _inner, fill.Shade(style.rimShade), true);
}

}  // namespace engine
