#pragma once
#include <SDL_events.h>

#include "app/AppOptions.h"

namespace game {

// Wires the game into the process: content, templates, scenes, services, and the first scene.
class GameBoot {
public:
    static bool Start(const app::AppOptions& options);
    static void OnEvent(const SDL_Event& e);
    static void BeforeFrame();
    static int Shutdown();  // the process's exit code
};

}  // namespace game
