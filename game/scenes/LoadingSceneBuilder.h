#pragma once
#include "engine/core/Scene.h"

namespace game {

// Scene 1: a quiet dark screen with "Loading" while the next scene loads behind it.
struct LoadingSceneBuilder {
    static void Build(engine::Scene& scene);
};

}  // namespace game
