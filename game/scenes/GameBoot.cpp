#include "game/scenes/GameBoot.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

bool GameBoot::Start(const app::AppOptions& options) {
    int first = options.scene >= 0 ? options.scene : 0;
    engine::SceneManager::Register(0, "Boot", [](engine::Scene&) { engine::Log::Info("Boot scene built"); });
    if (!engine::SceneManager::IsRegistered(first)) {
        engine::Log::Error("No scene with build index {}", first);
        return false;
    }
    engine::SceneManager::LoadScene(first);
    return true;
}

void GameBoot::OnEvent(const SDL_Event&) {}
void GameBoot::BeforeFrame() {}
int GameBoot::Shutdown() { return 0; }

}  // namespace game
