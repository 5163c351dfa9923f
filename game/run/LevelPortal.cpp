#include "game/run/LevelPortal.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/run/GameController.h"
#include "game/run/VideoAdvertService.h"

namespace GameScripts {

engine::Routine LevelPortal::Leave() {
    VideoAdvertService::ShowDefaultAdvert();
    co_await engine::WaitForSeconds{kLeaveDelay};
    if (engine::SceneManager::IsRegistered(nextZone)) {
        engine::SceneManager::LoadScene(nextZone);
        co_return;
    }
    // A portal to nowhere must not strand the run on a black screen: it ends the way Exit does.
    engine::Log::Error("The portal leads to scene {}, which is not registered: the run goes back to the menu",
                       nextZone);
    if (GameController* run = GameController::instance.get()) run->ExitGame();
}

}  // namespace GameScripts
