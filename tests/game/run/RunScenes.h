/*
 * Builds the heroes, managers and scenes that run tests share. Templates and scene builders are
 * only registered here and run later, when something asks for a hero or loads a scene. Register
 * them before creating or loading what depends on them.
 */
#pragma once
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneIndex.h"
#include "game/player/PlayerController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"

namespace run_test {

// Hero templates "Players/Player_0".."Player_4", each a "Hero<N>" object with a real PlayerController.
inline void RegisterHeroes() {
    for (int i = 0; i < GameScripts::kPlayerNameCount; ++i)
        engine::Resources::Register(fmt::format("Players/Player_{}", i), [i](engine::Transform* parent) {
            // The index is captured by value because this runs long after the loop has ended;
            // number 2 yields "Hero2".
            auto* go = engine::GameObject::Create(fmt::format("Hero{}", i), parent);
            go->AddComponent<GameScripts::PlayerController>();
            return go;
        });
}

inline GameScripts::GameManager* CreateManager() {
    return engine::GameObject::Create("GameManager")->AddComponent<GameScripts::GameManager>();
}

inline GameScripts::GameController* CreateController() {
    return engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
}

// Menu, loading, run entry (which creates a run controller) and first stage; `stage` builds the stage's content.
inline void RegisterRunScenes(engine::SceneManager::Builder stage = [](engine::Scene&) {}) {
    using game::SceneIndex;
    engine::SceneManager::Register(SceneIndex::MainMenu, "Menu", [](engine::Scene&) {
        engine::GameObject::Create("menu");
    });
    engine::SceneManager::Register(SceneIndex::Loading, "Loading", [](engine::Scene&) {
        engine::GameObject::Create("loading")->AddComponent<game::LoadingScene>();
    });
    // Loading this scene creates a fresh controller, so a test that made its own gets another one
    // here.
    engine::SceneManager::Register(SceneIndex::RunEntry, "RunEntry", [](engine::Scene&) { CreateController(); });
    engine::SceneManager::Register(SceneIndex::FirstStage, "Stage1", std::move(stage));
}

inline int ActiveScene() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    // With no active scene this gives -100 instead of following a null pointer, so a comparison
    // simply fails.
    return s ? s->buildIndex() : -100;
}

}  // namespace run_test
