#pragma once
#include "engine/core/Math.h"

namespace engine {

// One raw change of the input devices, queued until the next frame begins.
// `code` is the finger id, the KeyCode, the GamepadButton or the MouseButton; a wheel's `position` is how far
// it turned, in notches (x to the right, y away from the user).
struct InputEvent {
    enum class Kind {
        TouchDown, TouchMove, TouchUp, TouchCancel,
        KeyDown, KeyUp,
        ButtonDown, ButtonUp,
        MouseDown, MouseUp, MouseMove,
        MouseWheel
    };
    Kind kind = Kind::TouchDown;
    int code = 0;
    Vec2 position;
};

}  // namespace engine
