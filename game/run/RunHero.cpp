/*
 * Tells the run's hero from other bodies by comparing game objects, and answers false without a
 * run or hero.
 */
#include "game/run/RunHero.h"

#include "engine/physics/Collider2D.h"
#include "game/run/GameController.h"

namespace GameScripts {

bool IsRunHero(const engine::Collider2D& other) {
    GameController* run = GameController::instance.get();
    return run && run->hero() && other.gameObject() == run->hero();
}

}  // namespace GameScripts
