#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// The written names of the keys ("A", "Alpha1", "Space", "LeftArrow", "F5"), as stored settings and
// scripts spell them; None and Count have none.
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);
// The controller's buttons by their GamepadButton names ("A", "RightShoulder", "DPadUp").
std::string_view ButtonName(GamepadButton button);
std::optional<GamepadButton> ButtonFromName(std::string_view name);

}  // namespace engine
