#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/KeyBindings.h"

namespace GameScripts {

// A small badge on an on-screen control that names the key or controller button doing the same, after the
// device the player used last: a key cap with the bound key's name for the keyboard, the controller's button
// in its colour for a game controller, nothing for touch (the control itself is the prompt).
class ButtonPrompt : public engine::Component {
public:
    HeroAction action = HeroAction::Jump;
    engine::Handle<engine::Image> badge;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Text> caption;  // what the action is, beside a prompt that has no control of its own
    engine::Color keyCap{0.92f, 0.93f, 0.96f, 1};
    engine::Color keyText{0.1f, 0.11f, 0.16f, 1};

    // What the badge shows now (empty for touch), as the player reads it: "SPACE", "A", "RB".
    static std::string Caption(HeroAction action, engine::InputDevice device);

    void Update() override;

private:
    void Show(engine::InputDevice device);
    void ShowHeld();
    engine::Color _face{};
    engine::InputDevice _shown = engine::InputDevice::Touch;
    bool _ready = false;
};

}  // namespace GameScripts
