/*
 * Waits out the fade, then has the run controller, if there still is one, exit.
 */
#include "game/run/EndTutorialZonePortal.h"

#include "game/run/GameController.h"

namespace GameScripts {

engine::Routine EndTutorialZonePortal::Leave() {
    co_await engine::WaitForSeconds{kLeaveDelay};
    if (GameController* run = GameController::instance.get()) run->ExitGame();
}

}  // namespace GameScripts
