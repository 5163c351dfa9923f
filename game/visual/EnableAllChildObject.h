#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Turns all its children back on each time it is enabled (broken or collected parts come back
// when a pooled parent is reused).
class EnableAllChildObject : public engine::Component {
public:
    EnableAllChildObject() { _wantsUpdate = false; }
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Handle<engine::GameObject>> listChild;
};

}  // namespace game
