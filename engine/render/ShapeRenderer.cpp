/*
 * Turns a list of shapes into point outlines, triangles and boxes, and draws them through the
 * styler. Changing the list only marks the cache dirty; the next bounds or Draw call rebuilds it
 * as a whole, so cache entry i belongs to shape i whenever either uses it. Gradient rectangles use
 * the cache for bounds only and are filled straight from their own fields.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Triangulator.h"

namespace engine {

namespace {

// More segments for larger curves, within 16 to 64: a radius of 0.5 gives 16 + 20 = 36, and the
// cap is reached at 1.2.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(16.f + 40.f * radius), 16, 64); }

// Adds n + 1 points, both ends of the sweep included.
void Arc(Vec2 c, float r, float startDeg, float sweepDeg, int n, std::vector<Vec2>& out) {
    for (int i = 0; i <= n; ++i) {
        float a = (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

void Outline(const Shape& s, std::vector<Vec2>& out) {
    out.clear();
    switch (s.type) {
        case ShapeType::Polygon: out = s.points; break;
        case ShapeType::Capsule: {
            Vec2 d = s.b - s.a;
            // When the two end centres coincide there is no direction to take, so the angle is 0
            // and the two half circles form a full one.
            float angle = d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) * Mathf::Rad2Deg : 0.f;
            int n = SegmentsFor(s.radius) / 2;
            // Each arc is half a turn, and the straight sides are the joins between them. For a =
            // (0, 0), b = (1, 0) and radius 0.5 this one runs from (1, -0.5) to (1, 0.5), and the
            // next from (0, 0.5) to (0, -0.5).
            Arc(s.b, s.radius, angle - 90.f, 180.f, n, out);
            Arc(s.a, s.radius, angle + 90.f, 180.f, n, out);
            break;
        }
        case ShapeType::Ellipse:
        case ShapeType::Rect:
        case ShapeType::GradientRect: {
            float cr = std::cos(s.rotation * Mathf::Deg2Rad), sr = std::sin(s.rotation * Mathf::Deg2Rad);
            auto put = [&](Vec2 p) { out.push_back({s.center.x + p.x * cr - p.y * sr, s.center.y + p.x * sr + p.y * cr}); };
            if (s.type == ShapeType::Ellipse) {
                int n = SegmentsFor(std::max(s.size.x, s.size.y));
                // Stops one step short of the full turn: the outline closes itself, and a repeated
                // first point would add an edge of no length.
                for (int i = 0; i < n; ++i) {
                    float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
                    put({std::cos(a) * s.size.x, std::sin(a) * s.size.y});
                }
            } else {
                Vec2 h = s.size * 0.5f;
                for (Vec2 p : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) put(p);
            }
            break;
        }
    }
}

Rect BoxOf(const std::vector<Vec2>& pts) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The shapes placed by a centre, a size (an ellipse's radii, a rectangle's full size) and a turn.
Shape Centred(ShapeType type, Vec2 center, Vec2 size, Color fill, float rotation) {
    Shape s;
    s.type = type;
    s.center = center;
    s.size = size;
    s.fill = fill;
    s.rotation = rotation;
    return s;
}

}  // namespace

Shape Shape::Polygon(std::vector<Vec2> points, Color fill) {
    Shape s;
    s.type = ShapeType::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    return s;
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius, Color fill) {
    Shape s;
    s.type = ShapeType::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.fill = fill;
    return s;
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii, Color fill, float rotation) {
    return Centred(ShapeType::Ellipse, center, radii, fill, rotation);
}

Shape Shape::Box(Vec2 center, Vec2 size, Color fill, float rotation) {
    return Centred(ShapeType::Rect, center, size, fill, rotation);
}

Shape Shape::Gradient(Vec2 center, Vec2 size, Color bottomOrLeft, Color topOrRight, GradientDirection direction) {
    Shape s = Centred(ShapeType::GradientRect, center, size, bottomOrLeft, 0);
    s.fill2 = topOrRight;
    s.direction = direction;
    s.outline = s.rim = false;  // gradients belong to skies and glows, which have no outline
    return s;
}

void ShapeRenderer::SetShapes(std::vector<Shape> shapes) {
    _shapes = std::move(shapes);
    _dirty = true;
}

void ShapeRenderer::AddShape(Shape shape) {
    _shapes.push_back(std::move(shape));
    _dirty = true;
}

std::vector<Shape>& ShapeRenderer::EditShapes() {
    // Set when the reference is handed out, not when it is written to. Edits made through a kept
    // reference after the next rebuild go unnoticed, so call this again for each round of edits.
    _dirty = true;
    return _shapes;
}

// Const, with a mutable cache, so that bounds() can bring it up to date too. Outlines and boxes
// stay in local space, which is why moving the object needs no rebuild.
void ShapeRenderer::Rebuild() const {
    _cache.resize(_shapes.size());
    _localBox = {};
    std::vector<int> ring;
    for (size_t i = 0; i < _shapes.size(); ++i) {
        Cached& c = _cache[i];
        Outline(_shapes[i], c.outline);
        c.triangles.clear();
        Triangulator::Triangulate(c.outline, c.triangles, ring);
        c.box = BoxOf(c.outline);
        // The first box replaces the empty one; a union with that would stretch the result to take
        // in its position as well.
        _localBox = i == 0 ? c.box : Union(_localBox, c.box);
    }
    _dirty = false;
}

Rect ShapeRenderer::bounds() const {
    if (_dirty) Rebuild();
    Rect local = _localBox;
    // Read from the style on each call, so a new outline width takes effect without marking the
    // shapes dirty.
    float pad = style.outlineWidth;
    local = {local.x - pad, local.y - pad, local.w + 2 * pad, local.h + 2 * pad};
    return TransformRect(transform().LocalToWorld(), local);
}

void ShapeRenderer::Draw(Canvas& canvas) {
    if (_dirty) Rebuild();
    canvas.SetTint(canvas.tint() * EffectiveTint());
    // Must be matched by the PopTransform after the loop, so nothing in the loop may return early.
    canvas.PushTransform(transform().LocalToWorld());
    for (size_t i = 0; i < _shapes.size(); ++i) {
        const Shape& s = _shapes[i];
        if (s.type == ShapeType::GradientRect) {
            Rect r{s.center.x - s.size.x * 0.5f, s.center.y - s.size.y * 0.5f, s.size.x, s.size.y};
            canvas.FillGradientRect(r, s.fill, s.fill2, s.direction);
            continue;
        }
        _styler.Draw(canvas, _cache[i].outline, s.fill, style, s.outline, s.rim, _cache[i].triangles);
    }
    canvas.PopTransform();
}

}  // namespace engine
