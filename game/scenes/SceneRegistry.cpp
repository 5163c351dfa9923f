/*
 * Makes the game's content known to the engine at start-up: physics layers first, then object
 * templates, then the scenes. Scenes are handed over as build functions with an index and a name,
 * so registering one does not build it.
 */
#include "game/scenes/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/LoadingSceneBuilder.h"
#include "game/scenes/MainMenuBuilder.h"
#include "game/scenes/PhysicsLayerSetup.h"
#include "game/scenes/RunEntryBuilder.h"
#include "game/scenes/SceneryDemoBuilder.h"

namespace game {

void SceneRegistry::Register() {
    PhysicsLayerSetup::Apply();
    EffectTemplates::Register();
    ItemTemplates::Register();
    EnemyTemplates::Register();
    Registrations::RunAll();  // hero kits, boss kinds and stage scenes, each from its own folder
    HeroTemplates::Register();
    engine::SceneManager::Register(SceneIndex::MainMenu, "MainMenu", MainMenuBuilder::Build);
    engine::SceneManager::Register(SceneIndex::Loading, "Loading", LoadingSceneBuilder::Build);
    engine::SceneManager::Register(SceneIndex::RunEntry, "RunEntry", RunEntryBuilder::Build);
    // The demo brings its own index, 20, which must stay clear of the SceneIndex values and of the
    // stage scenes' indices.
    engine::SceneManager::Register(SceneryDemoBuilder::kBuildIndex, "SceneryDemo", SceneryDemoBuilder::Build);
}

}  // namespace game
