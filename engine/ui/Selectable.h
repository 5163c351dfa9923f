#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A pointer's state as handed to a control.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // since the previous event
};

// Base of the controls the pointer can press. Its look covers the control and everything below it:
// pressed draws darker and lower, disabled draws faded. The look eases between states over
// `fadeDuration` seconds of unscaled time, so it works while the game is paused.
class Selectable : public Component {
public:
    struct Look {
        float shade = 1, alpha = 1, offsetY = 0;  // offsetY in reference pixels, down
    };

    bool interactable = true;
    // Reached by the keyboard's arrows and the controller's pad (FocusNavigation); off for controls the
    // keys already drive themselves (the in-run action buttons).
    bool navigable = true;
    float pressedShade = 0.92f;
    float pressedOffset = 2;
    float disabledAlpha = 0.4f;
    float fadeDuration = 0.1f;

    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return _presses > 0; }
    Look look() const { return _lookReady ? _look : TargetLook(); }

    // Called by the event system.
    virtual void OnPointerDown(const PointerEvent& e);
    virtual void OnPointerUp(const PointerEvent& e);
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Enter or the controller's A on the focused control: a click in its middle.
    virtual void OnSubmit();
    // An arrow or the pad's direction on the focused control (screen axes, y down); true when the control
    // used it itself (a slider moving its value), false to move the focus on.
    virtual bool OnNavigate(Vec2) { return false; }
    // A control that follows a dragging pointer itself (a slider): a list around it does not scroll then.
    virtual bool DragsItself() const { return false; }
    void SetPointerInside(bool inside) { _inside = inside; }

    void OnEnable() override;
    void Update() override;

private:
    Look TargetLook() const;

    int _presses = 0;
    bool _inside = false;
    Look _look;
    bool _lookReady = false;
};

}  // namespace engine
