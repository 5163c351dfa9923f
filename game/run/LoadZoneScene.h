#pragma once
#include "engine/core/Component.h"

namespace GameScripts {

// Jumps straight to the first stage when its scene starts.
class LoadZoneScene : public engine::Component {
public:
    LoadZoneScene() { _wantsUpdate = false; }
    void Start() override;
};

}  // namespace GameScripts
