#include "game/scenes/RunEntryBuilder.h"

#include "engine/core/GameObject.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"
#include "game/scenes/AppSingletons.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

void RunEntryBuilder::Build(engine::Scene&) {
    AppSingletons::Build();
    // The quests live and die with the run controller's object, so each run entry takes up the next quest.
    engine::GameObject* run = engine::GameObject::Create("GameController");
    run->AddComponent<GameScripts::GameController>();
    run->AddComponent<GameScripts::QuestManager>();
    StageSceneryBuilder::BuildCameraRig();
    GameScripts::GamePlayUIController::Create();
    engine::GameObject::Create("ZoneLoader")->AddComponent<ZoneLoader>();
}

}  // namespace game
