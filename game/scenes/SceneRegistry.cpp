#include "game/scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/audio/MusicPlay.h"
#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/run/GameManager.h"
#include "game/scenes/AppSingletons.h"
#include "game/scenes/BootToRunEntry.h"
#include "game/scenes/bosses/BossTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/GameFlags.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/LoadingSceneBuilder.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PhysicsLayerSetup.h"
#include "game/scenes/RunEntryBuilder.h"
#include "game/scenes/SceneryDemoBuilder.h"

namespace game {

namespace {

// Until the menu exists, the first scene makes the application's singletons and goes on to a run.
void BuildMenu(engine::Scene&) {
    AppSingletons::Build();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        Palette::Get("panelOpaque");
    MusicPlay::Create("MusicMenu");
    engine::GameObject::Create("Boot")->AddComponent<BootToRunEntry>();
}

}  // namespace

void SceneRegistry::Register(const app::AppOptions&, const GameFlags& flags) {
    // Without the menu and its tutorial, a stored tutorial step would make the hero immortal and bank
    // nothing, so the run-first boot plays as after the tutorial unless told otherwise.
    GameScripts::GameManager::SetProcessOverrides(
        flags.hero, flags.tutorialStep.value_or(GameScripts::TutorialStep::Completed));
    PhysicsLayerSetup::Apply();
    EffectTemplates::Register();
    ItemTemplates::Register();
    EnemyTemplates::Register();
    Registrations::RunAll();  // hero kits, boss kinds and stage scenes, each from its own folder
    if (flags.boss) BossTemplates::Register(GameScripts::BossTable::kPath, flags.boss);
    HeroTemplates::Register();
    engine::SceneManager::Register(SceneIndex::MainMenu, "MainMenu", BuildMenu);
    engine::SceneManager::Register(SceneIndex::Loading, "Loading", LoadingSceneBuilder::Build);
    engine::SceneManager::Register(SceneIndex::RunEntry, "RunEntry", RunEntryBuilder::Build);
    engine::SceneManager::Register(SceneryDemoBuilder::kBuildIndex, "SceneryDemo", SceneryDemoBuilder::Build);
}

}  // namespace game
