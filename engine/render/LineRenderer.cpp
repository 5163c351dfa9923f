/*
 * Draws a polyline as one strip, working out a width and colour for each point on every Draw.
 * Update only moves the width clock; the points change through the setters alone.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositions(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }

void LineRenderer::SetPosition(int index, Vec2 point) {
    if (index >= 0 && index < positionCount()) _points[index] = point;
}

Vec2 LineRenderer::GetPosition(int index) const { return index >= 0 && index < positionCount() ? _points[index] : Vec2{}; }

void LineRenderer::SetPositionCount(int count) { _points.resize(static_cast<size_t>(std::max(0, count))); }

Rect LineRenderer::bounds() const {
    if (_points.empty()) return {transform().position().x, transform().position().y, 0, 0};
    float x0 = _points[0].x, x1 = x0, y0 = _points[0].y, y1 = y0;
    for (Vec2 p : _points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Widths 0.1 and 0.2 with a multiplier of 1 and a peak of 3 pad by 0.6. The factor stays at 1
    // or more, so thinning never shrinks the box.
    float pad = std::max(startWidth, endWidth) * std::max(widthMultiplier * widthOverTime.Peak(), 1.f);
    Rect local{x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    // Visibility is tested against the camera's view in world space, so a local box has to be
    // converted.
    return useWorldSpace ? local : TransformRect(transform().LocalToWorld(), local);
}

void LineRenderer::Update() {
    if (!widthOverTime.curve.keys.empty()) widthOverTime.Advance(Time::deltaTime);
}

void LineRenderer::Draw(Canvas& canvas) {
    size_t n = _points.size();
    if (n < 2) return;
    const float scale = widthMultiplier * widthOverTime.Multiplier();
    _strip.clear();
    for (size_t i = 0; i < n; ++i) {
        // Goes by index, not distance: five points read 0, 0.25, 0.5, 0.75, 1 however unevenly
        // they are spaced. The early return for fewer than two points also keeps n - 1 from being
        // zero.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        float w = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthCurve.Evaluate(t) * scale;
        Color c = colorGradient.keys.empty() ? Color::Lerp(startColor, endColor, t) : colorGradient.Evaluate(t);
        _strip.push_back({_points[i], w, c});
    }
    canvas.SetTint(canvas.tint() * EffectiveTint());
    // Points in world space need no transform of their own; the push and the pop must share the
    // same condition.
    if (!useWorldSpace) canvas.PushTransform(transform().LocalToWorld());
    canvas.DrawStrip(_strip, loop);
    if (!useWorldSpace) canvas.PopTransform();
}

}  // namespace engine
