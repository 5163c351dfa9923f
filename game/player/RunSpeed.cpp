/*
 * Picks the live run speed from the run controller, with a constant as fallback.
 */
#include "game/player/RunSpeed.h"

#include "game/run/GameConstant.h"
#include "game/run/GameController.h"

namespace GameScripts {

float CurrentGameSpeed() {
    return GameController::instance ? GameController::instance->gameSpeed : GameConstant::startGameSpeed;
}

}  // namespace GameScripts
