#pragma once
#include <optional>
#include <string>

namespace game {

// Registers every scene by build index and every object template by resource path.
class SceneRegistry {
public:
    static constexpr int kFirstScene = 0;
    // `boss`, when given, is every stage's boss (to try a boss on the first stage).
    static void Register(const std::optional<std::string>& boss = std::nullopt);
};

}  // namespace game
