#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/run/ParallaxFollower.h"

namespace GameScripts {

// The background layers of a stage, moved after everything else each frame.
class ParallaxController : public engine::Component {
public:
    std::vector<ParallaxFollower> followers;

    void ResetPosition();

    void Start() override;
    void LateUpdate() override;
};

}  // namespace GameScripts
