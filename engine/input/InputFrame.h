#pragma once
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/SwitchSet.h"
#include "engine/input/Touch.h"

namespace engine {

// The input state of one frame, advanced from the raw events queued since the previous frame.
// A touch that begins and ends within one frame reads as Began this frame and Ended the next.
class InputFrame {
public:
    static constexpr int kMouseFingerId = 0;

    void Advance(const std::vector<InputEvent>& events);
    void Clear();

    size_t touchCount() const { return _touches.size(); }
    const Touch& GetTouch(size_t i) const { return _touches[i].touch; }

    const SwitchSet<static_cast<size_t>(KeyCode::Count)>& keys() const { return _keys; }
    const SwitchSet<static_cast<size_t>(GamepadButton::Count)>& buttons() const { return _buttons; }
    const SwitchSet<static_cast<size_t>(MouseButton::Count)>& mouse() const { return _mouse; }
    Vec2 mousePosition() const { return _mousePosition; }
    // How far the wheel turned this frame, in notches (y away from the user).
    Vec2 mouseWheel() const { return _wheel; }

private:
    struct Slot {
        Touch touch;
        bool endPending = false;
        bool cancelPending = false;
    };
    void Retire();
    void Apply(const InputEvent& e);
    void TouchDown(int id, Vec2 pos);
    void TouchMove(int id, Vec2 pos);
    void TouchUp(int id, Vec2 pos, bool cancel);
    Slot* Find(int id);

    std::vector<Slot> _touches;
    SwitchSet<static_cast<size_t>(KeyCode::Count)> _keys;
    SwitchSet<static_cast<size_t>(GamepadButton::Count)> _buttons;
    SwitchSet<static_cast<size_t>(MouseButton::Count)> _mouse;
    Vec2 _mousePosition;
    Vec2 _wheel;
};

}  // namespace engine
