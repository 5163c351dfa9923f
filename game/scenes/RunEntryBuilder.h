#pragma once
#include "engine/core/Scene.h"

namespace game {

// Scene 2, the run's entry: the run controller (which builds the hero), the camera rig, and the story, which
// loads the run's first zone behind its pages.
struct RunEntryBuilder {
    static void Build(engine::Scene& scene);
};

}  // namespace game
