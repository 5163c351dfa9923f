#include "game/scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

bool SceneRegistry::Register(const app::AppOptions&, const std::vector<std::string>& gameFlags) {
    for (auto& f : gameFlags) engine::Log::Warning("Unknown option {}", f);
    engine::SceneManager::Register(0, "Boot", [](engine::Scene&) { engine::GameObject::Create("Boot"); });
    return true;
}

}  // namespace game
