/*
 * Logs the content file that failed, then waits in a coroutine before leaving for the menu.
 */
#include "game/run/StageLoadFailure.h"

#include "engine/core/Log.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneIndex.h"
#include "game/run/GameController.h"

namespace GameScripts {

void StageLoadFailure::Start() {
    engine::Log::Error("The stage in {} cannot be loaded: back to the menu", contentFile);
    StartCoroutine(Leave());
}

engine::Routine StageLoadFailure::Leave() {
    co_await engine::WaitForSecondsRealtime{kShowSeconds};
    // ExitGame belongs to a run; without a run controller the menu is loaded directly.
    if (GameController* run = GameController::instance.get()) run->ExitGame();
    else game::LoadingScene::LoadScene(game::SceneIndex::MainMenu);
}

}  // namespace GameScripts
