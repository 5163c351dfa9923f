#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Triangulator.h"

namespace engine {

namespace {

int SegmentsFor(float radius) { return std::clamp(static_cast<int>(16.f + 40.f * radius), 16, 64); }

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
            float angle = d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) * Mathf::Rad2Deg : 0.f;
            int n = SegmentsFor(s.radius) / 2;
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

// Outward normals, lengthened at corners so an offset band keeps its width (capped at spikes).
void Normals(const std::vector<Vec2>& pts, std::vector<Vec2>& out) {
    size_t n = pts.size();
    out.assign(n, {});
    float sign = Triangulator::SignedArea(pts) >= 0 ? 1.f : -1.f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 d0 = (pts[i] - pts[(i + n - 1) % n]).Normalized(), d1 = (pts[(i + 1) % n] - pts[i]).Normalized();
        Vec2 n0 = Vec2{d0.y, -d0.x} * sign, n1 = Vec2{d1.y, -d1.x} * sign;
        Vec2 m = (n0 + n1).Normalized();
        if (m == Vec2{}) m = n1 == Vec2{} ? n0 : n1;
        out[i] = m / std::max(Vec2::Dot(m, n1 == Vec2{} ? n0 : n1), 0.35f);
    }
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
    Shape s;
    s.type = ShapeType::Ellipse;
    s.center = center;
    s.size = radii;
    s.fill = fill;
    s.rotation = rotation;
    return s;
}

Shape Shape::Box(Vec2 center, Vec2 size, Color fill, float rotation) {
    Shape s;
    s.type = ShapeType::Rect;
    s.center = center;
    s.size = size;
    s.fill = fill;
    s.rotation = rotation;
    return s;
}

Shape Shape::Gradient(Vec2 center, Vec2 size, Color bottomOrLeft, Color topOrRight, GradientDirection direction) {
    Shape s;
    s.type = ShapeType::GradientRect;
    s.center = center;
    s.size = size;
    s.fill = bottomOrLeft;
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
    _dirty = true;
    return _shapes;
}

void ShapeRenderer::Rebuild() const {
    _cache.resize(_shapes.size());
    _localBox = {};
    std::vector<int> ring;
    for (size_t i = 0; i < _shapes.size(); ++i) {
        Cached& c = _cache[i];
        Outline(_shapes[i], c.outline);
        Normals(c.outline, c.normals);
        c.triangles.clear();
        Triangulator::Triangulate(c.outline, c.triangles, ring);
        c.box = BoxOf(c.outline);
        c.rimDepth = std::min(c.box.w, c.box.h);
        _localBox = i == 0 ? c.box : Union(_localBox, c.box);
    }
    _dirty = false;
}

Rect ShapeRenderer::bounds() const {
    if (_dirty) Rebuild();
    Rect local = _localBox;
    float pad = style.outlineWidth;
    local = {local.x - pad, local.y - pad, local.w + 2 * pad, local.h + 2 * pad};
    return TransformRect(transform().LocalToWorld(), local);
}

void ShapeRenderer::Draw(Canvas& canvas) {
    if (_dirty) Rebuild();
    const Affine& m = transform().LocalToWorld();
    Affine inv = m.Inverse();
    Vec2 upLocal = inv.ApplyVector({0, 1}).Normalized();
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    float outlineLocal = scale > 1e-6f ? style.outlineWidth / scale : 0.f;
    canvas.SetTint(canvas.tint() * EffectiveTint());
    canvas.PushTransform(m);
    for (size_t i = 0; i < _shapes.size(); ++i) DrawShape(canvas, _shapes[i], _cache[i], upLocal, outlineLocal);
    canvas.PopTransform();
}

void ShapeRenderer::DrawShape(Canvas& canvas, const Shape& s, const Cached& c, Vec2 upLocal, float outlineLocal) {
    if (c.outline.size() < 3) return;
    if (s.type == ShapeType::GradientRect) {
        Rect r{s.center.x - s.size.x * 0.5f, s.center.y - s.size.y * 0.5f, s.size.x, s.size.y};
        canvas.FillGradientRect(r, s.fill, s.fill2, s.direction);
        return;
    }
    canvas.FillPolygon(c.outline, s.fill, c.triangles);
    if (s.rim) DrawRim(canvas, s, c, upLocal);
    if (s.outline && outlineLocal > 0)
        canvas.StrokePolygon(c.outline, outlineLocal, s.fill.Shade(style.outlineShade), StrokeAlign::Outside);
}

// A band just inside the outline, thickest where the edge faces straight up and fading to nothing
// at the sides.
void ShapeRenderer::DrawRim(Canvas& canvas, const Shape& s, const Cached& c, Vec2 upLocal) {
    float depth = c.rimDepth * style.rimFraction;
    _inner.clear();
    bool any = false;
    for (size_t i = 0; i < c.outline.size(); ++i) {
        float facing = Mathf::Clamp01(Vec2::Dot(c.normals[i].Normalized(), upLocal) * 1.4f - 0.4f);
        any = any || facing > 0;
        _inner.push_back(c.outline[i] - c.normals[i] * (depth * facing));
    }
    if (any) canvas.FillBand(c.outline, _inner, s.fill.Shade(style.rimShade), true);
}

}  // namespace engine
