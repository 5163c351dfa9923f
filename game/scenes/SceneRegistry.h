#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "game/scenes/GameFlags.h"

namespace game {

// Registers every scene by build index and every object template by resource path.
class SceneRegistry {
public:
    static constexpr int kFirstScene = 0;
    // `flags` are the command-line flags meant for the game (--hero, --tutorial-step, ...).
    static void Register(const app::AppOptions& options, const GameFlags& flags);
};

}  // namespace game
