#pragma once
#include "engine/core/Scene.h"

namespace game {

// A quiet corner of the first stage with every scenery behaviour at work (content/scenes/scenery_demo.json):
// parallax layers under a slowly panning camera, a swaying tree, a bobbing, a spinning and a gliding prop.
struct SceneryDemoBuilder {
    static constexpr int kBuildIndex = 20;
    static constexpr const char* kPath = "scenes/scenery_demo.json";
    static void Build(engine::Scene& scene);
};

}  // namespace game
