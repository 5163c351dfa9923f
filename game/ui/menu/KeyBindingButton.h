#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/KeyBindings.h"

namespace GameScripts {

// One row of the settings' keys: shows the action and its key; pressed, it waits for the next key and binds
// it (stored at once). A key that cannot be bound, or a second press, stops the wait and keeps the old key.
class KeyBindingButton : public engine::Component {
public:
    HeroAction action = HeroAction::Jump;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> label;

    bool isWaiting() const { return _waiting; }
    // What the label reads now: the action's name and its key ("settings.key.waiting" while it waits).
    std::string LabelText() const;

    void Awake() override;
    void Update() override;

private:
    void OnClick();
    void Stop();

    bool _waiting = false;
    uint64_t _startedOnInputFrame = 0;
};

}  // namespace GameScripts
