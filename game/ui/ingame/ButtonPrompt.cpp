/*
 * Shows which key or controller button performs an action, following the device used last. Update
 * calls Show when the badge, label and caption need rebuilding, then ShowHeld to colour the badge
 * from the face colour that Show stored. A device without a caption, such as touch, hides all
 * three parts.
 */
#include "game/ui/ingame/ButtonPrompt.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/player/InputController.h"

namespace GameScripts {

using engine::Color;
using engine::GamepadButton;
using engine::InputDevice;

namespace {

// The standard controller's face colours.
Color PadColour(GamepadButton b) {
    switch (b) {
        case GamepadButton::A: return {0.30f, 0.72f, 0.33f, 1};
        case GamepadButton::B: return {0.86f, 0.27f, 0.25f, 1};
        case GamepadButton::X: return {0.25f, 0.50f, 0.90f, 1};
        case GamepadButton::Y: return {0.95f, 0.77f, 0.22f, 1};
        default: return {0.40f, 0.42f, 0.48f, 1};
    }
}

}  // namespace

std::string ButtonPrompt::Caption(HeroAction action, InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard: return KeyBindings::Caption(KeyBindings::Key(action));
        case InputDevice::Controller: return KeyBindings::Caption(KeyBindings::Button(action));
        // The empty text is what tells Show to hide the prompt on a touch screen.
        case InputDevice::Touch: return {};
    }
    return {};
}

void ButtonPrompt::Update() {
    const InputDevice device = engine::Input::lastDevice();
    // The keyboard's caption can change while shown (a key rebound).
    if (!_ready || device != _shown || device == InputDevice::Keyboard) Show(device);
    // This must come after Show, which may have just changed `_face`.
    ShowHeld();
}

// The jump's badge sinks while the jump is held, as a pressed key does.
void ButtonPrompt::ShowHeld() {
    constexpr float kHeldShade = 0.7f;
    const bool held = action == HeroAction::Jump && InputController::command().jumpPressed;
    // The shade is taken from the stored `_face` each time, not from the badge's present colour,
    // which would grow darker with every frame the jump is held.
    if (badge) badge->color = held ? _face.Shade(kHeldShade) : _face;
}

void ButtonPrompt::Show(InputDevice device) {
    // Both fields are set before the early return below; otherwise a hidden prompt would be
    // rebuilt every frame.
    _ready = true;
    _shown = device;
    const std::string text = Caption(action, device);
    if (badge) badge->SetEnabled(!text.empty());
    if (label) label->SetEnabled(!text.empty());
    if (caption) caption->SetEnabled(!text.empty());
    if (text.empty()) return;
    const bool pad = device == InputDevice::Controller;
    const GamepadButton button = KeyBindings::Button(action);
    // The shoulder buttons get the rounded cap, as keys do, and every other controller button a
    // circle.
    const bool round = pad && button != GamepadButton::LeftShoulder && button != GamepadButton::RightShoulder;
    if (badge) {
        // The height is the fixed measure: corner radius and width both derive from it, so
        // repeated calls don't make the badge drift in size.
        const float h = badge->GetComponent<engine::RectTransform>()->sizeDelta.y;
        badge->sprite = round ? engine::VectorSprite::Circle() : engine::VectorSprite::Rounded(h * 0.3f);
        badge->type = engine::Image::Type::Sliced;
        _face = pad ? PadColour(button) : keyCap;
        auto* rt = badge->GetComponent<engine::RectTransform>();
        // A key's name may be long ("SPACE"): the cap widens, a round button stays round.
        rt->sizeDelta.x = round ? h : std::max(h, h * 0.42f * static_cast<float>(text.size()) + h * 0.5f);
    }
    if (label) {
        label->text = text;
        label->color = pad ? Color::White() : keyText;
    }
}

}  // namespace GameScripts
