#include "engine/anim/SkeletonGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {
Color Clamped(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

void AddQuad(DrawBatch& out, int a, int b, int c, int d) {
    out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
    out.edges.insert(out.edges.end(), {a, b, b, c, c, d, d, a});  // the diagonal is met both ways
}

// Opens a part of `color` from the batch's current ends; ClosePart sets its counts.
void OpenPart(DrawBatch& out, Color color) {
    out.parts.push_back({color, static_cast<int>(out.indices.size()), 0, static_cast<int>(out.edges.size()), 0});
}

void ClosePart(DrawBatch& out) {
    DrawPart& part = out.parts.back();
    part.indexCount = static_cast<int>(out.indices.size()) - part.firstIndex;
    part.edgeCount = static_cast<int>(out.edges.size()) - part.firstEdge;
    if (part.indexCount == 0) out.parts.pop_back();
}
}  // namespace

void SkeletonGeometry::Build(const Skeleton& skeleton, DrawBatch& out) {
    out.Clear();
    const ShapeStyle& style = skeleton.Data().style;
    for (const Slot& slot : skeleton.Slots()) {
        const ShapeAttachment* shape = slot.Attachment();
        if (!shape) continue;
        Color fill = Clamped(shape->color * slot.color * skeleton.color);
        if (fill.a <= 0.f) continue;
        if (skeleton.flash > 0)
            fill = Color::Lerp(fill, skeleton.flashColor.WithAlpha(fill.a), Mathf::Clamp01(skeleton.flash));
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
    OpenPart(out, color);
    size_t n = _points.size(), base = out.vertices.size(), firstIndex = out.indices.size(), firstEdge = out.edges.size();
    out.vertices.resize(base + 2 * n);
    out.indices.resize(firstIndex + 6 * n);
    out.edges.resize(firstEdge + 4 * n);
    ShapeVertex* v = out.vertices.data() + base;
    int* idx = out.indices.data() + firstIndex;
    int* edge = out.edges.data() + firstEdge;
    for (size_t i = 0; i < n; ++i) {
        Vec2 before = _normals[i == 0 ? n - 1 : i - 1], after = _normals[i];
        Vec2 miter = (before + after).Normalized();
        float along = std::max(0.25f, Vec2::Dot(miter, after));
        v[2 * i] = {_points[i], color};
        v[2 * i + 1] = {_points[i] + miter * (width / along), color};
        int a = static_cast<int>(base + 2 * i), b = static_cast<int>(base + 2 * (i + 1 == n ? 0 : i + 1));
        int* q = idx + 6 * i;
        q[0] = a, q[1] = a + 1, q[2] = b + 1, q[3] = a, q[4] = b + 1, q[5] = b;
        // Left of the quad's edges once its diagonal and the spokes shared with its neighbours cancel: the
        // outer side forwards and the contour backwards.
        int* e = edge + 4 * i;
        e[0] = a + 1, e[1] = b + 1, e[2] = b, e[3] = a;
    }
    ClosePart(out);
}

void SkeletonGeometry::AddFill(const ShapeAttachment& shape, Color color, DrawBatch& out) const {
    OpenPart(out, color);
    size_t base = out.vertices.size(), firstIndex = out.indices.size(), firstEdge = out.edges.size();
    out.vertices.resize(base + _points.size());
    out.indices.resize(firstIndex + shape.triangles.size());
    out.edges.resize(firstEdge + shape.boundary.size());
    for (size_t i = 0; i < _points.size(); ++i) out.vertices[base + i] = {_points[i], color};
    for (size_t i = 0; i < shape.triangles.size(); ++i)
        out.indices[firstIndex + i] = static_cast<int>(base) + shape.triangles[i];
    for (size_t i = 0; i < shape.boundary.size(); ++i) out.edges[firstEdge + i] = static_cast<int>(base) + shape.boundary[i];
    ClosePart(out);
}

// A band hanging down from the upward-facing part of the contour, thickest where the outline faces the sky
// and thinning to nothing where it turns sideways.
void SkeletonGeometry::AddRim(Color color, float depth, DrawBatch& out) {
    size_t n = _points.size();
    _upness.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Straight down from a point stays inside only where neither edge at it faces down.
        float a = _normals[i == 0 ? n - 1 : i - 1].y, b = _normals[i].y;
        _upness[i] = std::min(a, b) < -1e-4f ? 0.f : Mathf::Clamp01(std::max(a, b));
    }
    OpenPart(out, color);
    for (size_t i = 0; i < n; ++i) {
        size_t j = i + 1 == n ? 0 : i + 1;
        float ui = _upness[i], uj = _upness[j];
        if (ui <= 0 || uj <= 0) continue;
        Vec2 p = _points[i], q = _points[j];
        int base = static_cast<int>(out.vertices.size());
        out.vertices.push_back({p, color});
        out.vertices.push_back({q, color});
        out.vertices.push_back({{q.x, q.y - depth * uj}, color});
        out.vertices.push_back({{p.x, p.y - depth * ui}, color});
        AddQuad(out, base, base + 1, base + 2, base + 3);
    }
    ClosePart(out);
}

}  // namespace engine::anim
