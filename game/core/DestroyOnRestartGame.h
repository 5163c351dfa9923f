#pragma once
#include "engine/core/Component.h"
#include "game/core/GameState.h"

namespace game {

// Destroys its object when a run is restarted.
class DestroyOnRestartGame : public engine::Component {
public:
    DestroyOnRestartGame() { _wantsUpdate = false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChange(GameScripts::GameState state);
};

}  // namespace game
