#pragma once
#include "engine/core/Component.h"

namespace game {

// Until the menu exists, the first scene goes straight on to the run entry through the loading scene.
class BootToRunEntry : public engine::Component {
public:
    BootToRunEntry() { _wantsUpdate = false; }
    void Start() override;
};

}  // namespace game
