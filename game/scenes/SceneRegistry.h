#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace game {

// Registers every scene by build index and every object template by resource path.
class SceneRegistry {
public:
    static constexpr int kFirstScene = 0;
    // `gameFlags` are the command-line flags meant for the game (--hero, --tutorial-step, ...).
    static bool Register(const app::AppOptions& options, const std::vector<std::string>& gameFlags);
};

}  // namespace game
