#pragma once
#include "engine/core/Component.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace game {

// Destroys its object when a run is restarted.
class DestroyOnRestartGame : public engine::Component {
public:
    DestroyOnRestartGame() { _wantsUpdate = false; }
    void Awake() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnGameStateChange(GameScripts::GameState state);
};

}  // namespace game
