#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The rectangle of an interface element. Anchors, pivot and offsets work as on a y-up canvas:
// anchor (0, 0) is the parent's bottom-left, (1, 1) its top-right; anchoredPosition moves the pivot from
// the anchors' reference point, with y up; sizes and offsets are in reference pixels. Layout turns them
// into a rectangle in screen pixels (origin top-left, y down) for drawing and hit-testing. The game
// object's Transform local scale scales the element and its children about the pivot.
class RectTransform : public Component {
public:
    RectTransform() { _wantsUpdate = false; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    // A child of a canvas that covers the whole screen rather than the safe area (backdrops, dimmers).
    bool ignoreSafeArea = false;
    // A viewport: the elements below draw and catch pointers only inside this rectangle (a scrolled list).
    bool clipsChildren = false;

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Corners relative to the anchors: bottom-left and top-right, y up.
    Vec2 offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }
    Vec2 offsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent, inset by `margin` reference pixels on every side.
    void Stretch(float margin = 0);

    // After layout: the rectangle in screen pixels, and screen pixels per reference pixel here.
    const Rect& rect() const { return _rect; }
    Vec2 scale() const { return _scale; }
    bool Contains(Vec2 screenPos) const { return _rect.Contains(screenPos); }

    // Places this element inside `parent` (screen pixels) with `parentScale` screen pixels per
    // reference pixel; returns the scale its children use. Called by the canvas layout.
    Vec2 Layout(const Rect& parent, Vec2 parentScale);
    // Used by the canvas for its own full-screen rectangle.
    void SetLaidOut(const Rect& r, Vec2 s) { _rect = r, _scale = s; }

private:
    Rect _rect{};
    Vec2 _scale{1, 1};
};

}  // namespace engine
