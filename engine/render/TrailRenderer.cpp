/*
 * Remembers where a moving object has been and draws the path as a ribbon. LateUpdate first drops
 * points older than `time`, then records the current position if it lies far enough from the
 * newest point. Draw turns the points, oldest first, into a strip ending at the live position. The
 * points sit in a ring described by _head and _count.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// At least two points fit. The strip has room for one more, the live position that Draw may add.
TrailRenderer::TrailRenderer(int capacity) : _ring(static_cast<size_t>(std::max(capacity, 2))) {
    _wantsUpdate = true;
    _strip.reserve(_ring.size() + 1);
}

double TrailRenderer::Now() const { return useUnscaledTime ? Time::unscaledTime : Time::time; }

void TrailRenderer::Clear() {
    _head = 0;
    _count = 0;
}

void TrailRenderer::PushPoint(Vec2 p) {
    // With 4 slots, _head 3 and _count 4, the head moves to 0 and the new point lands in slot 3,
    // where the oldest was.
    if (_count == static_cast<int>(_ring.size())) {  // full: the oldest point makes room
        _head = (_head + 1) % static_cast<int>(_ring.size());
        --_count;
    }
    _ring[(_head + _count) % _ring.size()] = {p, Now()};
    ++_count;
}

void TrailRenderer::DropOld() {
    double now = Now();
    // Points are stored in order of birth, so the search can stop at the first one young enough.
    while (_count > 0 && now - At(0).born > time) {
        _head = (_head + 1) % static_cast<int>(_ring.size());
        --_count;
    }
}

void TrailRenderer::LateUpdate() {
    DropOld();
    if (!emitting) return;
    Vec2 p = transform().position();
    if (_count == 0 || Vec2::Distance(At(_count - 1).pos, p) >= minVertexDistance) PushPoint(p);
}

Rect TrailRenderer::bounds() const {
    // Starting from the live position gives a valid box without points and covers the end that
    // Draw adds.
    Vec2 head = transform().position();
    float x0 = head.x, x1 = head.x, y0 = head.y, y1 = head.y;
    for (int i = 0; i < _count; ++i) {
        Vec2 p = At(i).pos;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    float pad = std::max(startWidth, endWidth);
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

void TrailRenderer::Draw(Canvas& canvas) {
    if (_count == 0 || time <= 0) return;
    double now = Now();
    _strip.clear();
    auto put = [&](Vec2 pos, double born) {
        // With `time` 0.5, a point 0.1 seconds old has t = 0.2, so widths 0.2 to 0 give 0.16
        // before the curve. The early return above keeps the divisor positive.
        float t = Mathf::Clamp01(static_cast<float>((now - born) / time));  // 0 at the head, 1 at the tail
        float w = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthCurve.Evaluate(t);
        _strip.push_back({pos, w, Color::Lerp(startColor, endColor, t)});
    };
    for (int i = 0; i < _count; ++i) put(At(i).pos, At(i).born);
    Vec2 head = transform().position();
    // Joins the ribbon to the object between recorded points; a live position on top of the newest
    // point would add a segment without length.
    if (emitting && Vec2::Distance(At(_count - 1).pos, head) > 1e-4f) put(head, now);
    if (_strip.size() < 2) return;
    canvas.SetTint(canvas.tint() * EffectiveTint());
    canvas.DrawStrip(_strip);
}

}  // namespace engine
