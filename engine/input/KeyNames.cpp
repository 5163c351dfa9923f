/*
 * Translates keys and controller buttons to their names and back through two tables indexed by
 * enum value. Looking up a name is a direct index, while the reverse is a linear search whose
 * position becomes the enum value. A new enumerator therefore needs its name at the same place in
 * the table, or the names after it shift.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <string>

namespace engine {

namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// In KeyCode's order.
constexpr std::array<std::string_view, kKeys> kNames = {
    "",  // None
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);

// In GamepadButton's order.
constexpr std::array<std::string_view, kButtons> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

}  // namespace

std::string_view ButtonName(GamepadButton button) {
    const auto i = static_cast<size_t>(button);
    // Count and anything above it give an empty view instead of reading past the table.
    return i < kButtons ? kButtonNames[i] : std::string_view{};
}

std::optional<GamepadButton> ButtonFromName(std::string_view name) {
    // The match is exact, including case: "B" is found at index 1 and becomes GamepadButton::B,
    // while "b" finds nothing.
    for (size_t i = 0; i < kButtons; ++i)
        if (kButtonNames[i] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeys ? kNames[i] : std::string_view{};
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // An empty name is turned away before the search, so it never reads as a key.
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < kKeys; ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
