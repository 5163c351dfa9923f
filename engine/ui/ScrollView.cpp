#include "engine/ui/ScrollView.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"

namespace engine {

namespace {

constexpr float kVelocityWindow = 0.1f;  // seconds of drag that the release speed is measured over
constexpr float kSettled = 0.5f;         // reference pixels from a goal that count as there
constexpr float kRubber = 0.55f;         // how stiffly an overscroll resists the finger

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// How far the content follows a finger that pulls it `over` past its end: less and less, never a whole view.
float Rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * kRubber / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
// The screen edge an element starts at along an axis (left, or top).
float Leading(const Rect& r, int a) { return a == 0 ? r.x : r.y; }

}  // namespace

void ScrollView::SetContent(RectTransform* content) {
    _content = content;
    _rest = content ? content->anchoredPosition : Vec2{};
    _offset = _velocity = {};
    _target.reset();
}

ScrollView::Extent ScrollView::Measure() {
    auto* rt = GetComponent<RectTransform>();
    RectTransform* c = _content.get();
    if (!rt || !c) return {{}, {1, 1}, {}};
    // The view, the content and its children as they lie now, so that rows added or moved this frame count.
    UICanvas::LayoutBranch(*c);
    Extent e{rt->rect(), rt->scale(), {}};
    if (e.view.w <= 0 || e.view.h <= 0 || e.scale.x <= 0 || e.scale.y <= 0) return e;
    Rect bounds = c->rect();
    for (Transform* child : c->transform().children()) {
        auto* item = child->gameObject()->activeSelf() ? child->gameObject()->GetComponent<RectTransform>() : nullptr;
        if (!item) continue;
        item->Layout(c->rect(), c->scale());
        bounds = Union(bounds, item->rect());
    }
    // Where the far edges lie at offset 0.
    const float right = bounds.x + bounds.w + _offset.x * e.scale.x;
    const float bottom = bounds.y + bounds.h + _offset.y * e.scale.y;
    if (horizontal) e.max.x = std::max(0.f, (right - (e.view.x + e.view.w)) / e.scale.x);
    if (vertical) e.max.y = std::max(0.f, (bottom - (e.view.y + e.view.h)) / e.scale.y);
    _max = e.max;
    return e;
}

Vec2 ScrollView::maxOffset() { return Measure().max; }

Vec2 ScrollView::Clamp(Vec2 o, const Extent& e) const {
    return {horizontal ? Mathf::Clamp(o.x, 0, e.max.x) : 0.f, vertical ? Mathf::Clamp(o.y, 0, e.max.y) : 0.f};
}

void ScrollView::Apply(Vec2 o) {
    RectTransform* c = _content.get();
    if (!c) return;
    c->anchoredPosition = _rest + Vec2{-o.x, o.y};
    if (o == _offset) return;
    _offset = o;
    onValueChanged.Invoke(o);
}

void ScrollView::SetOffset(Vec2 o) {
    const Extent e = Measure();
    _velocity = {};
    _target.reset();
    Apply(Clamp(o, e));
}

void ScrollView::ScrollTo(Vec2 o) {
    const Extent e = Measure();
    _target = Clamp(o, e);
}

void ScrollView::ScrollIntoView(RectTransform& item) {
    if (!_content || !item.transform().IsChildOf(&_content->transform())) return;
    const Extent e = Measure();
    UICanvas::LayoutBranch(item);
    const Rect& r = item.rect();
    Vec2 to = _offset;
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a)) continue;
        const float size = a == 0 ? r.w : r.h, viewSize = a == 0 ? e.view.w : e.view.h;
        const float before = Leading(r, a) - Leading(e.view, a);  // < 0: it starts above or left of the view
        const float after = before + size - viewSize;             // > 0: it ends below or right of it
        const float move = before < 0 ? before : (after > 0 ? std::min(after, before) : 0.f);
        Axis(to, a) += move / Axis(e.scale, a);
    }
    if (to == _offset) return;
    _velocity = {};
    _target = Clamp(to, e);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    if (!_content) return;
    _dragging = true;
    _velocity = {};
    _target.reset();
    // From where the pointer went down: the spot pressed stays under the finger.
    _dragStartOffset = _offset;
    _dragStartPointer = e.pressPosition;
    _sampleCount = 0;
    Record(Time::unscaledTime);
}

void ScrollView::OnDrag(const PointerEvent& p) {
    if (!_dragging) return;
    const Extent e = Measure();
    Vec2 o = _offset;
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a)) continue;
        // The content follows the finger: a finger moving up or left scrolls on towards the end.
        const float raw = Axis(_dragStartOffset, a) - (Axis(p.position, a) - Axis(_dragStartPointer, a)) / Axis(e.scale, a);
        const float max = Axis(e.max, a), viewSize = (a == 0 ? e.view.w : e.view.h) / Axis(e.scale, a);
        if (movement == Movement::Clamped) Axis(o, a) = Mathf::Clamp(raw, 0, max);
        else if (raw < 0) Axis(o, a) = Rubber(raw, viewSize);
        else if (raw > max) Axis(o, a) = max + Rubber(raw - max, viewSize);
        else Axis(o, a) = raw;
    }
    Apply(o);
    Record(Time::unscaledTime);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!_dragging) return;
    Record(Time::unscaledTime);
    _velocity = ReleaseVelocity(Time::unscaledTime);
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    _dragging = false;
}

void ScrollView::CancelDrag() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::OnScroll(Vec2 notches) {
    if (!_content || !isActiveAndEnabled() || _dragging) return;
    // Notches towards the end. A plain wheel (up is away from the user) turns a row sideways: down scrolls right.
    const Vec2 along{horizontal ? notches.x - (vertical ? 0.f : notches.y) : 0.f, vertical ? -notches.y : 0.f};
    if (along == Vec2{}) return;
    const Extent e = Measure();
    Vec2 to = _target.value_or(_offset);
    _velocity = {};
    if (!snapToItems) {
        _target = Clamp(to + along * wheelStep, e);
        return;
    }
    // An item a notch.
    const int notchCount = std::max(1, static_cast<int>(std::lround(std::max(std::fabs(along.x), std::fabs(along.y)))));
    for (int i = 0; i < notchCount; ++i) to = NextItem(to, along, e);
    _target = to;
}

bool ScrollView::Catch() {
    const bool flinging = !_dragging && !_target && _velocity.Length() > stopSpeed;
    _velocity = {};
    _target.reset();
    return flinging;
}

void ScrollView::OnDisable() {
    CancelDrag();
    if (_target) Apply(*_target);
    _target.reset();
}

void ScrollView::Update() {
    if (!_content) return;
    const Extent e = Measure();
    const float dt = Time::unscaledDeltaTime;
    if (_dragging || dt <= 0) return;
    if (_target) {
        _target = Clamp(*_target, e);  // the content may have shrunk
        return Glide(dt);
    }
    if (_velocity != Vec2{} || Outside(_offset, e.max)) return Fling(e, dt);
    if (!snapToItems) return;
    const Vec2 item = NearestItem(_offset, e);
    if (Vec2::Distance(item, _offset) > kSettled) _target = item;
}

void ScrollView::Fling(const Extent& e, float dt) {
    Vec2 o = _offset;
    for (int a = 0; a < 2; ++a) {
        float& x = Axis(o, a);
        float& v = Axis(_velocity, a);
        const float max = Axis(e.max, a);
        if (movement == Movement::Elastic && (x < 0 || x > max)) {
            // Past an end: spring back, carrying what is left of the fling a little further first.
            const float end = x < 0 ? 0.f : max;
            x = Mathf::SmoothDamp(x, end, v, elasticity, dt);
            if (std::fabs(x - end) < kSettled && std::fabs(v) < stopSpeed) x = end, v = 0;
            continue;
        }
        v *= std::pow(decelerationRate, dt);
        x += v * dt;
        if (std::fabs(v) < stopSpeed) v = 0;
        if (movement == Movement::Clamped && (x < 0 || x > max)) x = Mathf::Clamp(x, 0, max), v = 0;
    }
    Apply(o);
    if (snapToItems && !Outside(_offset, e.max) && _velocity.Length() < snapSpeed)
        _target = NearestItem(_offset + _velocity * glideTime, e);  // the glide carries the speed on
}

void ScrollView::Glide(float dt) {
    Vec2 o = _offset;
    bool there = true;
    for (int a = 0; a < 2; ++a) {
        float& x = Axis(o, a);
        float& v = Axis(_velocity, a);
        const float goal = Axis(*_target, a);
        x = Mathf::SmoothDamp(x, goal, v, glideTime, dt);
        there = there && std::fabs(x - goal) < kSettled;
    }
    if (there) {
        o = *_target;
        _velocity = {};
        _target.reset();
    }
    Apply(o);
}

// The offsets along an axis that bring a child of the content to where the first child lies at the start
// (a list's padding stays), with both ends.
const std::vector<float>& ScrollView::Stops(int a, const Extent& e) {
    _stops.assign({0.f, Axis(e.max, a)});
    const size_t ends = _stops.size();
    float first = INFINITY;
    for (Transform* child : _content->transform().children()) {
        auto* item = child->gameObject()->activeSelf() ? child->gameObject()->GetComponent<RectTransform>() : nullptr;
        if (!item) continue;
        _stops.push_back(Leading(item->rect(), a));
        first = std::min(first, _stops.back());
    }
    for (size_t i = ends; i < _stops.size(); ++i)
        _stops[i] = Mathf::Clamp((_stops[i] - first) / Axis(e.scale, a), 0, Axis(e.max, a));
    return _stops;
}

Vec2 ScrollView::NearestItem(Vec2 from, const Extent& e) {
    Vec2 to = Clamp(from, e);
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a)) continue;
        const float x = Axis(from, a);
        float best = Axis(to, a), bestGap = INFINITY;
        for (float stop : Stops(a, e))
            if (std::fabs(stop - x) < bestGap) best = stop, bestGap = std::fabs(stop - x);
        Axis(to, a) = best;
    }
    return to;
}

Vec2 ScrollView::NextItem(Vec2 from, Vec2 direction, const Extent& e) {
    Vec2 to = Clamp(from, e);
    for (int a = 0; a < 2; ++a) {
        const float sign = Axis(direction, a) < 0 ? -1.f : 1.f;
        if (!Scrolls(a) || Axis(direction, a) == 0) continue;
        const float x = Axis(to, a);
        float best = x, bestGap = INFINITY;  // none further that way: it stays at the end
        for (float stop : Stops(a, e)) {
            const float ahead = (stop - x) * sign;
            if (ahead > kSettled && ahead < bestGap) best = stop, bestGap = ahead;
        }
        Axis(to, a) = best;
    }
    return to;
}

void ScrollView::Record(double time) {
    _samples[_sampleNext] = {time, _offset};
    _sampleNext = (_sampleNext + 1) % _samples.size();
    _sampleCount = std::min(_sampleCount + 1, _samples.size());
}

Vec2 ScrollView::ReleaseVelocity(double now) const {
    // From the oldest sample of the drag's last moment to the newest: a finger held still has no speed.
    const size_t n = _samples.size();
    const Sample& newest = _samples[(_sampleNext + n - 1) % n];
    for (size_t k = 0; k < _sampleCount; ++k) {  // oldest first
        const Sample& s = _samples[(_sampleNext + n - _sampleCount + k) % n];
        if (now - s.time > kVelocityWindow) continue;
        const double span = newest.time - s.time;
        return span < 1e-4 ? Vec2{} : (newest.offset - s.offset) / static_cast<float>(span);
    }
    return {};
}

}  // namespace engine
