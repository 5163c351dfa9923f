#include "engine/anim/SkeletonGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {
Color Clamped(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

void AddQuad(std::vector<int>& indices, int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
}  // namespace

void SkeletonGeometry::Build(const Skeleton& skeleton, DrawBatch& out) {
    out.Clear();
    const ShapeStyle& style = skeleton.Data().style;
    for (const Slot& slot : skeleton.Slots()) {
        const ShapeAttachment* shape = slot.Attachment();
        if (!shape) continue;
        Color fill = Clamped(shape->color * slot.color * skeleton.color);
        if (fill.a <= 0.f) continue;
        if (skeleton.flash > 0) fill = Color::Lerp(fill, Color::White().WithAlpha(fill.a), Mathf::Clamp01(skeleton.flash));
        AddShape(*shape, skeleton.Bones()[slot.data->bone].world, fill, style, out);
    }
}

void SkeletonGeometry::AddShape(const ShapeAttachment& shape, const Affine& world, Color fill, const ShapeStyle& style,
                                DrawBatch& out) {
    size_t n = shape.contour.size();
    _points.resize(n);
    _normals.resize(n);
    for (size_t i = 0; i < n; ++i) _points[i] = world.Apply(shape.contour[i]);
    float det = world.a * world.d - world.b * world.c;
    float side = det < 0 ? -1.f : 1.f;  // a mirrored bone turns the contour clockwise
    for (size_t i = 0; i < n; ++i) {
        Vec2 e = _points[(i + 1) % n] - _points[i];
        _normals[i] = Vec2{e.y, -e.x}.Normalized() * side;
    }
    if (shape.outline && style.outlineWidth > 0) AddOutline(fill.Shade(style.outlineShade), style.outlineWidth, out);
    AddFill(shape, fill, out);
    if (shape.rimDepth > 0) AddRim(fill.Shade(style.rimShade), shape.rimDepth * std::sqrt(std::fabs(det)), out);
}

// A ring just outside the contour, mitred at the corners (capped so sharp tips do not spike).
void SkeletonGeometry::AddOutline(Color color, float width, DrawBatch& out) const {
    int n = static_cast<int>(_points.size()), base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < n; ++i) {
        Vec2 before = _normals[static_cast<size_t>((i + n - 1) % n)], after = _normals[static_cast<size_t>(i)];
        Vec2 miter = (before + after).Normalized();
        float along = std::max(0.25f, Vec2::Dot(miter, after));
        Vec2 p = _points[static_cast<size_t>(i)];
        out.vertices.push_back({p, color});
        out.vertices.push_back({p + miter * (width / along), color});
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        AddQuad(out.indices, base + 2 * i, base + 2 * i + 1, base + 2 * j + 1, base + 2 * j);
    }
}

void SkeletonGeometry::AddFill(const ShapeAttachment& shape, Color color, DrawBatch& out) const {
    int base = static_cast<int>(out.vertices.size());
    for (Vec2 p : _points) out.vertices.push_back({p, color});
    for (std::uint16_t index : shape.triangles) out.indices.push_back(base + index);
}

// A band hanging down from the upward-facing part of the contour, thickest where the outline faces the sky
// and fading to nothing where it turns sideways.
void SkeletonGeometry::AddRim(Color color, float depth, DrawBatch& out) const {
    int n = static_cast<int>(_points.size()), base = static_cast<int>(out.vertices.size());
    // Straight down from a point stays inside only where neither edge at it faces down.
    auto upness = [&](int i) {
        float a = _normals[static_cast<size_t>((i + n - 1) % n)].y, b = _normals[static_cast<size_t>(i)].y;
        return std::min(a, b) < -1e-4f ? 0.f : Mathf::Clamp01(std::max(a, b));
    };
    for (int i = 0; i < n; ++i) {
        Vec2 p = _points[static_cast<size_t>(i)];
        out.vertices.push_back({p, color});
        out.vertices.push_back({{p.x, p.y - depth * upness(i)}, color});
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        if (upness(i) <= 0 && upness(j) <= 0) continue;
        AddQuad(out.indices, base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
    }
}

}  // namespace engine::anim
