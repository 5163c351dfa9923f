#include "game/scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/BootToRunEntry.h"
#include "game/scenes/LoadingSceneBuilder.h"
#include "game/scenes/Palette.h"

namespace game {

namespace {

void BuildMenu(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        Palette::Get("panelOpaque");
    engine::GameObject::Create("Boot")->AddComponent<BootToRunEntry>();
}

void BuildRunEntry(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        Palette::Get("panelOpaque");
}

}  // namespace

bool SceneRegistry::Register(const app::AppOptions&, const std::vector<std::string>& gameFlags) {
    for (auto& f : gameFlags) engine::Log::Warning("Unknown option {}", f);
    engine::SceneManager::Register(SceneIndex::MainMenu, "MainMenu", BuildMenu);
    engine::SceneManager::Register(SceneIndex::Loading, "Loading", LoadingSceneBuilder::Build);
    engine::SceneManager::Register(SceneIndex::RunEntry, "RunEntry", BuildRunEntry);
    return true;
}

}  // namespace game
