/*
 * Picks an ambient effect at random when certain game state messages arrive. Awake subscribes to
 * the state changes, the handler filters them, and RandomEfxEnvironment switches the chosen effect
 * on and the others off.
 */
#include "game/run/RandomEvironmentEfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/MessageManager.h"
#include "game/run/GameController.h"

namespace GameScripts {

namespace {
using StateCallback = CustomMessage::Callback<GameState>;
}

void RandomEvironmentEfx::Awake() {
    _onGameStateChange = CustomMessage::MessageManager::Subscribe(
        CustomMessage::MessageName::GameStateChange, StateCallback(this, &RandomEvironmentEfx::OnGameStateChange));
}

void RandomEvironmentEfx::RandomEfxEnvironment() {
    // The upper bound is excluded: three effects give -1, 0, 1 or 2, and -1 matches no index
    // below, so everything is switched off.
    _currentEfx = engine::Random::Range(-1, static_cast<int>(arrEfxEnvironment.size()));
    for (size_t i = 0; i < arrEfxEnvironment.size(); ++i)
        if (engine::GameObject* efx = arrEfxEnvironment[i].get()) efx->SetActive(static_cast<int>(i) == _currentEfx);
}

void RandomEvironmentEfx::OnGameStateChange(GameState state) {
    // Having no GameController counts as being in the first stage. In later stages GameStart keeps
    // the current effect.
    bool firstStage = !GameController::instance || GameController::instance->level == 0;
    if ((state == GameState::GameStart && firstStage) || state == GameState::GameRestart ||
        state == GameState::ComeOutPortal)
        RandomEfxEnvironment();
}

}  // namespace GameScripts
