#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A viewport over content larger than itself. The player drags the content (a finger or the mouse) and it
// glides on after the release, slowing down; the wheel steps it; a control that the keys move the focus onto
// is brought into view. The view's own rectangle is the viewport: it clips what lies outside (the elements
// there neither draw nor take pointers). `content` is a child whose anchored position the view owns; it
// reaches as far as its own rectangle or its active children, whichever is further. The event system hands
// the view a pointer once it has moved `EventSystem::dragThreshold` from where it went down, so a press that
// stays put still clicks the control under it. Runs on unscaled time, so it scrolls while the game is paused.
class ScrollView : public Component {
public:
    enum class Movement { Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;          // seconds an overscroll takes to spring back
    float decelerationRate = 0.135f;  // the share of a fling's speed left after one second
    float stopSpeed = 20;             // reference pixels per second: a fling slower than this stops
    float wheelStep = 60;             // reference pixels per notch of the wheel
    float glideTime = 0.12f;          // seconds to settle on a place it was sent to (wheel, focus, snap)
    // Come to rest with a child of the content where the first one lies at the start (or at the far end).
    bool snapToItems = false;
    float snapSpeed = 300;  // reference pixels per second: a fling slower than this heads for the nearest item
    UIEvent<Vec2> onValueChanged;  // the new offset

    RectTransform* content() const { return _content.get(); }
    // The content, a child of the view, scrolled from where it lies now.
    void SetContent(RectTransform* content);

    // Reference pixels scrolled from the start: x to the right, y down. Beyond 0..maxOffset while overscrolled.
    Vec2 offset() const { return _offset; }
    Vec2 maxOffset();
    // Its content reaches past the viewport along an axis it scrolls; a view with nothing to scroll lets a
    // sliding press stay a press.
    bool CanScroll() {
        const Vec2 max = maxOffset();
        return max.x > 0 || max.y > 0;
    }
    Vec2 velocity() const { return _velocity; }
    bool dragging() const { return _dragging; }
    // Flinging, springing back or gliding to a place it was sent to.
    bool moving() const { return _target.has_value() || _velocity != Vec2{} || Outside(_offset, _max); }
    // There at once (clamped), stopping any movement.
    void SetOffset(Vec2 offset);
    // Glides there (clamped).
    void ScrollTo(Vec2 offset);
    // Glides just far enough that `item`, below the content, lies wholly in the viewport (its start first
    // when it is longer than the viewport).
    void ScrollIntoView(RectTransform& item);

    // Called by the event system.
    void OnBeginDrag(const PointerEvent& e);
    void OnDrag(const PointerEvent& e);
    void OnEndDrag(const PointerEvent& e);
    void OnScroll(Vec2 notches);
    // A pointer went down on the view: the content stops where it is. True when it was flinging, so that the
    // press only caught it and clicks nothing.
    bool Catch();
    // The pointer that dragged it is gone without a release (input reset).
    void CancelDrag();

    void OnDisable() override;
    void Update() override;

private:
    struct Extent {
        Rect view;     // screen pixels
        Vec2 scale;    // screen pixels per reference pixel of the content's movement
        Vec2 max;      // the furthest offset
    };
    struct Sample {
        double time;
        Vec2 offset;
    };
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    static bool Outside(Vec2 o, Vec2 max) { return o.x < 0 || o.y < 0 || o.x > max.x || o.y > max.y; }
    Extent Measure();
    Vec2 Clamp(Vec2 offset, const Extent& e) const;
    void Apply(Vec2 offset);
    void Fling(const Extent& e, float dt);
    void Glide(float dt);
    const std::vector<float>& Stops(int axis, const Extent& e);
    Vec2 NearestItem(Vec2 from, const Extent& e);
    Vec2 NextItem(Vec2 from, Vec2 direction, const Extent& e);
    void Record(double time);
    Vec2 ReleaseVelocity(double now) const;

    Handle<RectTransform> _content;
    Vec2 _rest;  // the content's anchored position at offset 0
    Vec2 _offset, _velocity;
    Vec2 _max;  // the furthest offset at the latest measure
    std::optional<Vec2> _target;
    bool _dragging = false;
    Vec2 _dragStartOffset, _dragStartPointer;
    std::array<Sample, 8> _samples{};
    size_t _sampleCount = 0, _sampleNext = 0;
    std::vector<float> _stops;  // Stops' answer, its room kept
};

}  // namespace engine
