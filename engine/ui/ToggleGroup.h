#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on; unless `allowSwitchOff`, the one that is on cannot be
// switched off by the player (tabs).
class ToggleGroup : public Component {
public:
    ToggleGroup() { _wantsUpdate = false; }

    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn(const Toggle* except = nullptr) const;
    Toggle* ActiveToggle() const;

private:
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace engine
