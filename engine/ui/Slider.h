#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rectangle.
// `fillRect` is stretched from the start to the value, `handleRect` placed at it.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() { pressedOffset = 0; }

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect, handleRect;
    UIEvent<float> onValueChanged;
    // A pointer went down on the slider, and the pointer that held it let go (with the value it left): a
    // setting is stored once on release, not at every step of a drag.
    UIEvent<> onPress;
    UIEvent<float> onRelease;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetRange(float min, float max);
    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(_min, _max, Mathf::Clamp01(t))); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    // From the keys: no click; the arrows along the slider move it a tenth of its range and store it as a
    // release would.
    void OnSubmit() override {}
    bool OnNavigate(Vec2 direction) override;
    bool DragsItself() const override { return true; }
    void OnEnable() override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void DragTo(Vec2 screenPos);
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }

    float _min = 0, _max = 1, _value = 0;
    bool _held = false;
};

}  // namespace engine
