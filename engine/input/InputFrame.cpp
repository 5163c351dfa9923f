/*
 * Turns a frame's queued events into touch, switch, mouse and wheel state. Advance first ages what
 * the previous frame left, then applies the new events in queue order, so later events build on
 * earlier ones. The left mouse button is also fed through the touch functions under
 * kMouseFingerId, which lets readers of touches handle both alike.
 */
#include "engine/input/InputFrame.h"

#include <algorithm>

namespace engine {

void InputFrame::Advance(const std::vector<InputEvent>& events) {
    Retire();
    for (const InputEvent& e : events) Apply(e);
}

void InputFrame::Clear() {
    _touches.clear();
    _keys.Clear();
    _buttons.Clear();
    _mouse.Clear();
    _mousePosition = {};
    _wheel = {};
}

void InputFrame::Retire() {
    // Touches that ended last frame have been readable for a whole frame and go now. This has to
    // precede the loop, which may mark other touches Ended that must stay readable during the new
    // frame.
    std::erase_if(_touches, [](const Slot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    for (Slot& s : _touches) {
        s.touch.deltaPosition = {};
        if (s.endPending) s.touch.phase = s.cancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
        else s.touch.phase = TouchPhase::Stationary;
        s.endPending = s.cancelPending = false;
    }
    _keys.NextFrame();
    _buttons.NextFrame();
    _mouse.NextFrame();
    _wheel = {};
}

void InputFrame::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    size_t code = static_cast<size_t>(std::max(0, e.code));
    switch (e.kind) {
        case K::TouchDown: TouchDown(e.code, e.position); break;
        case K::TouchMove: TouchMove(e.code, e.position); break;
        case K::TouchUp: TouchUp(e.code, e.position, false); break;
        case K::TouchCancel: TouchUp(e.code, e.position, true); break;
        case K::KeyDown: _keys.Press(code); break;
        case K::KeyUp: _keys.Release(code); break;
        case K::ButtonDown: _buttons.Press(code); break;
        case K::ButtonUp: _buttons.Release(code); break;
        case K::MouseDown:
            _mousePosition = e.position;
            // Held is read before Press changes it, so a repeated press of a held button does not
            // restart the touch.
            if (!_mouse.Held(code) && e.code == static_cast<int>(MouseButton::Left)) TouchDown(kMouseFingerId, e.position);
            _mouse.Press(code);
            break;
        case K::MouseUp:
            _mousePosition = e.position;
            if (_mouse.Held(code) && e.code == static_cast<int>(MouseButton::Left)) TouchUp(kMouseFingerId, e.position, false);
            _mouse.Release(code);
            break;
        case K::MouseMove:
            _mousePosition = e.position;
            TouchMove(kMouseFingerId, e.position);
            break;
        case K::MouseWheel: _wheel += e.position; break;
    }
}

InputFrame::Slot* InputFrame::Find(int id) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Slot& s) { return s.touch.fingerId == id; });
    // The pointer leads into _touches and is good only until a slot is added or erased.
    return it == _touches.end() ? nullptr : &*it;
}

void InputFrame::TouchDown(int id, Vec2 pos) {
    // A finger id is reused only after its touch ended; a stale slot gives way to the new touch.
    std::erase_if(_touches, [id](const Slot& s) { return s.touch.fingerId == id; });
    _touches.push_back({Touch{id, pos, {}, TouchPhase::Began}});
}

void InputFrame::TouchMove(int id, Vec2 pos) {
    Slot* s = Find(id);
    if (!s || s->endPending || s->touch.phase == TouchPhase::Ended || s->touch.phase == TouchPhase::Canceled) return;
    // Moves add up within a frame: from x 10 to 14 and then to 20 leaves a delta of 10. A touch
    // that has just begun keeps the phase Began, so its start is not hidden.
    s->touch.deltaPosition += pos - s->touch.position;
    s->touch.position = pos;
    if (s->touch.phase == TouchPhase::Stationary) s->touch.phase = TouchPhase::Moved;
}

void InputFrame::TouchUp(int id, Vec2 pos, bool cancel) {
    Slot* s = Find(id);
    if (!s || s->endPending || s->touch.phase == TouchPhase::Ended || s->touch.phase == TouchPhase::Canceled) return;
    s->touch.position = pos;
    if (s->touch.phase == TouchPhase::Began) {
        // The end waits for the next Retire, because changing the phase now would overwrite Began
        // before anyone read it.
        s->endPending = true;
        s->cancelPending = cancel;
    } else {
        s->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

}  // namespace engine
