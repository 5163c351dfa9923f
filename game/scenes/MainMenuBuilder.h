#pragma once
#include "engine/core/Scene.h"

namespace game {

// Scene 0, the main menu: the application's singletons, a camera, the menu's tune and the menu's canvas.
struct MainMenuBuilder {
    static void Build(engine::Scene& scene);
};

}  // namespace game
