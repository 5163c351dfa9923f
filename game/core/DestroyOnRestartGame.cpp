/*
 * Listens for game state changes from Awake on and destroys its own object when GameRestart
 * arrives.
 */
#include "game/core/DestroyOnRestartGame.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageManager.h"

namespace game {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void DestroyOnRestartGame::Awake() {
    // Kept in a field because the listener lasts only as long as the returned subscription.
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, Callback<GameScripts::GameState>(this, &DestroyOnRestartGame::OnGameStateChange));
}

void DestroyOnRestartGame::OnGameStateChange(GameScripts::GameState state) {
    if (state == GameScripts::GameState::GameRestart) engine::Object::Destroy(gameObject());
}

}  // namespace game
