/*
 * Loads the run entry through the loading scene when the component starts.
 */
#include "game/scenes/BootToRunEntry.h"

#include "game/core/LoadingScene.h"
#include "game/core/SceneIndex.h"

namespace game {

void BootToRunEntry::Start() { LoadingScene::LoadScene(SceneIndex::RunEntry); }

}  // namespace game
