#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

// Translations from SDL's codes to the engine's; keys the game never asks about map to nothing.
std::optional<KeyCode> MapSdlKey(SDL_Keycode key);
std::optional<GamepadButton> MapSdlButton(Uint8 button);
std::optional<MouseButton> MapSdlMouseButton(Uint8 button);

}  // namespace engine
