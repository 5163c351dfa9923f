/*
 * Hands over to the scene at SceneIndex::FirstStage from Start, so it needs no per-frame update.
 */
#include "game/run/LoadZoneScene.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneIndex.h"

namespace GameScripts {

void LoadZoneScene::Start() { engine::SceneManager::LoadScene(game::SceneIndex::FirstStage); }

}  // namespace GameScripts
