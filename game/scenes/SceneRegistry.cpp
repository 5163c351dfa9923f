#include "game/scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/SceneIndex.h"
#include "game/run/GameManager.h"
#include "game/scenes/AppSingletons.h"
#include "game/scenes/BootToRunEntry.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EndSceneBuilder.h"
#include "game/scenes/GameFlags.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/skills/SkillKits.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/LoadingSceneBuilder.h"
#include "game/scenes/Palette.h"
#include "game/scenes/PhysicsLayerSetup.h"
#include "game/scenes/RunEntryBuilder.h"
#include "game/scenes/SceneryDemoBuilder.h"
#include "game/scenes/StageBuilder.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

namespace {

// Until the menu exists, the first scene makes the application's singletons and goes on to a run.
void BuildMenu(engine::Scene&) {
    AppSingletons::Build();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        Palette::Get("panelOpaque");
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
    for (int hero = 0; hero < GameScripts::kPlayerNameCount; ++hero)
        HeroTemplates::SetKit(hero, [hero](engine::GameObject* go) {
            return GameScripts::SkillKits::Build(go, static_cast<GameScripts::PlayerName>(hero));
        });
    HeroTemplates::Register();
    engine::SceneManager::Register(SceneIndex::MainMenu, "MainMenu", BuildMenu);
    engine::SceneManager::Register(SceneIndex::Loading, "Loading", LoadingSceneBuilder::Build);
    engine::SceneManager::Register(SceneIndex::RunEntry, "RunEntry", RunEntryBuilder::Build);
    engine::SceneManager::Register(SceneIndex::FirstStage, "Stage1",
                                   [](engine::Scene&) { StageBuilder::Build(StageBuilder::Stage1()); });
    ZoneLoader::RegisterStage(SceneIndex::FirstStage);
    struct Later {
        int index;
        const char* name;
        const char* file;
    };
    for (const Later& s : {Later{SceneIndex::SecondStage, "Stage2", "stage2"}, Later{5, "Stage3", "stage3"},
                           Later{6, "Stage4", "stage4"}, Later{SceneIndex::TutorialStage, "Tutorial", "tutorial"}}) {
        std::string base = std::string("stages/") + s.file;
        if (s.index != SceneIndex::TutorialStage) ZoneLoader::RegisterStage(s.index);
        engine::SceneManager::Register(s.index, s.name, [base](engine::Scene&) {
            StageBuilder::Build({base + ".json", base + "_scenery.json", base + "_platforms.json"});
        });
    }
    engine::SceneManager::Register(EndSceneBuilder::kBuildIndex, "End", EndSceneBuilder::Build);
    engine::SceneManager::Register(SceneryDemoBuilder::kBuildIndex, "SceneryDemo", SceneryDemoBuilder::Build);
}

}  // namespace game
