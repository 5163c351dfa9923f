/*
 * Lets the player rebind one action from a settings row. A press on the button starts a wait;
 * Update then polls the keyboard each frame, hands the first key found to KeyBindings and ends the
 * wait. The label text is rebuilt every frame, so it follows both the wait and any change of
 * binding.
 */
#include "game/ui/menu/KeyBindingButton.h"

#include <optional>

#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"

namespace GameScripts {

using engine::Input;
using engine::KeyCode;

namespace {

// Scans in the order of the key codes, so of two keys pressed in one frame the lower code wins.
std::optional<KeyCode> KeyPressedNow() {
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) return static_cast<KeyCode>(k);
    return std::nullopt;
}

}  // namespace

std::string KeyBindingButton::LabelText() const {
    const std::string name = KeyBindings::ActionText(action);
    if (_waiting) return name + "   " + Texts::Get("settings.key.waiting");
    return name + "   " + KeyBindings::Caption(KeyBindings::Key(action));
}

void KeyBindingButton::Awake() {
    engine::Handle<KeyBindingButton> self(this);
    if (button) button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void KeyBindingButton::OnClick() {
    game::AudioController::SoundClickButton();
    if (_waiting) return Stop();
    _waiting = true;
    // The key (Enter) that pressed the button is not the one to bind.
    _startedOnInputFrame = Input::frame();
}

void KeyBindingButton::Stop() { _waiting = false; }

void KeyBindingButton::Update() {
    if (_waiting && Input::frame() != _startedOnInputFrame)
        if (auto key = KeyPressedNow()) {
            // The wait ends whatever Bind makes of the key.
            KeyBindings::Bind(action, *key);
            Stop();
        }
    if (label) label->text = LabelText();
}

}  // namespace GameScripts
