#include "game/scenes/RunEntryBuilder.h"

#include "engine/core/GameObject.h"
#include "game/run/GameController.h"
#include "game/scenes/AppSingletons.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

void RunEntryBuilder::Build(engine::Scene&) {
    AppSingletons::Build();
    engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
    StageSceneryBuilder::BuildCameraRig();
    GameScripts::GamePlayUIController::Create();
    engine::GameObject::Create("ZoneLoader")->AddComponent<ZoneLoader>();
}

}  // namespace game
