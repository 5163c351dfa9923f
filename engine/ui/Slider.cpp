/*
 * Turns pointer positions and arrow keys into a value between two ends. Both become a fraction of
 * the range that ends in Set, which stores the value, places the visuals and reports a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// The value is fitted to the new range, and listeners hear of it if that changes it: 5 in a new
// range of 0 to 3 becomes 3.
void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    // The signed difference also serves a range that runs downwards: 8 between 10 and 0 gives 0.2.
    // A range of no width gives 0 instead of dividing by zero.
    return std::fabs(_max - _min) < 1e-6f ? 0.f : Mathf::Clamp01((_value - _min) / (_max - _min));
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    // Invoked last, so a listener already finds the new value stored and the handle in place.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    _held = true;
    onPress.Invoke();
    DragTo(e.position);
}

void Slider::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    // A press that began while the slider was not interactable never set _held, so its release
    // reports nothing.
    if (!_held) return;
    _held = false;
    onRelease.Invoke(_value);
}

bool Slider::OnNavigate(Vec2 direction) {
    const float along = Vertical() ? -direction.y : direction.x;
    if (!IsInteractable() || along == 0) return false;
    constexpr float kKeyStep = 0.1f;
    // In a reversed slider the same arrow steps the other way: right lowers a RightToLeft value.
    // At an end of the range the key still counts as used, so the focus stays.
    const float step = (along > 0) != Reversed() ? kKeyStep : -kKeyStep;
    SetNormalizedValue(normalizedValue() + step);
    onRelease.Invoke(_value);
    return true;
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) DragTo(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::DragTo(Vec2 p) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect& r = rt->rect();
    float length = Vertical() ? r.h : r.w;
    if (length <= 0) return;
    // Screen y runs down; a vertical slider's value runs up from the bottom.
    float t = Vertical() ? (r.y + r.h - p.y) / length : (p.x - r.x) / length;
    // A rectangle from y 100, 200 high, pressed at y 250 gives t = 50 / 200 = 0.25, or 0.75 when
    // TopToBottom. Positions past the ends are clamped in SetNormalizedValue.
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Vertical() ? 1 : 0;
    auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (auto* fill = fillRect.get()) {
        set(fill->anchorMin, Reversed() ? 1 - t : 0);
        set(fill->anchorMax, Reversed() ? 1 : t);
    }
    if (auto* handle = handleRect.get()) {
        set(handle->anchorMin, Reversed() ? 1 - t : t);
        set(handle->anchorMax, Reversed() ? 1 - t : t);
    }
}

}  // namespace engine
