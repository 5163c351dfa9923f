/*
 * Resolves anchors, pivot and offsets into a screen rectangle, one axis at a time. Both axes are
 * computed upwards from the parent's low edge, then y is flipped and the local scale applied about
 * the pivot. A parent must be laid out before its children, which need its rectangle and the scale
 * returned here.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Axis {
    float min, size, pivotPoint;
};

// One axis in increasing coordinates from the parent's low edge.
Axis LayoutAxis(float parentSize, float aMin, float aMax, float pivot, float pos, float sizeDelta, float scale) {
    // With a parent of 200, anchors 0 and 1, pivot 0.5, position 0, sizeDelta -20 and scale 2, the
    // size is 200 - 40 = 160, the pivot point 100 and the low edge 20.
    float lo = parentSize * aMin, hi = parentSize * aMax;
    float size = (hi - lo) + sizeDelta * scale;
    float pivotPoint = lo + (hi - lo) * pivot + pos * scale;
    return {pivotPoint - size * pivot, size, pivotPoint};
}

}  // namespace

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Uses the sizeDelta just set and the current pivot, so a pivot changed afterwards shifts the
    // corners. Offsets 10 and -10 with pivot 0.5 give sizeDelta -20 and position 0.
    anchoredPosition = min + Vec2::Scale(sizeDelta, pivot);
}

void RectTransform::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin, margin}, {-margin, -margin});
}

Vec2 RectTransform::Layout(const Rect& parent, Vec2 parentScale) {
    Axis x = LayoutAxis(parent.w, anchorMin.x, anchorMax.x, pivot.x, anchoredPosition.x, sizeDelta.x, parentScale.x);
    Axis y = LayoutAxis(parent.h, anchorMin.y, anchorMax.y, pivot.y, anchoredPosition.y, sizeDelta.y, parentScale.y);
    // y was laid out upwards from the parent's bottom edge; the screen runs down from its top.
    float bottom = parent.y + parent.h;
    Vec2 pivotPoint{parent.x + x.pivotPoint, bottom - y.pivotPoint};
    // The top edge on screen is the high end of the upward axis, hence min + size.
    Rect r{parent.x + x.min, bottom - (y.min + y.size), x.size, y.size};
    Vec2 s = gameObject() ? gameObject()->transform().localScale() : Vec2{1, 1};
    // The pivot point stays put: an edge at 0 with width 100, pivot point 50 and scale 0.5 moves
    // to 25 with width 50.
    _rect = {pivotPoint.x + (r.x - pivotPoint.x) * s.x, pivotPoint.y + (r.y - pivotPoint.y) * s.y, r.w * s.x, r.h * s.y};
    _scale = Vec2::Scale(parentScale, s);
    return _scale;
}

}  // namespace engine
