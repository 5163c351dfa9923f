#pragma once

namespace game {

// Registers every scene by build index and every object template by resource path.
class SceneRegistry {
public:
    static constexpr int kFirstScene = 0;
    static void Register();
};

}  // namespace game
