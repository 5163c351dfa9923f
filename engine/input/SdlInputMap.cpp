/*
 * Maps SDL key, controller and mouse codes to the engine's enums, giving nullopt for codes without
 * a counterpart. Runs of consecutive codes are mapped by offset and the remaining keys one by one.
 */
#include "engine/input/SdlInputMap.h"

#include <SDL_mouse.h>

namespace engine {

namespace {
// Relies on the enumerators after `first` standing in SDL's order without gaps: SDLK_c is 2 past
// SDLK_a, so A plus 2 gives C.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }
}  // namespace

std::optional<KeyCode> MapSdlKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        // Android's Back key arrives as SDLK_AC_BACK and shares Escape, so callers need only one
        // check.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> MapSdlButton(Uint8 button) {
    // The engine's order is SDL's standard layout order.
    if (button < static_cast<Uint8>(GamepadButton::Count)) return static_cast<GamepadButton>(button);
    return std::nullopt;
}

std::optional<MouseButton> MapSdlMouseButton(Uint8 button) {
    // A cast would not do here: SDL numbers the middle button before the right one, while
    // MouseButton has Right before Middle.
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace engine
