#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace engine {
class GameObject;
}

namespace GameScripts {

// Shows one ambient effect of the stage, picked at random, or none: each of n effects and "none" are
// equally likely. Picks again when a run starts in the first stage, on a restart and after the bonus zone.
class RandomEvironmentEfx : public engine::Component {
public:
    RandomEvironmentEfx() { _wantsUpdate = false; }

    std::vector<engine::Handle<engine::GameObject>> arrEfxEnvironment;

    // The index shown, -1 for none.
    int currentEfx() const { return _currentEfx; }

    void RandomEfxEnvironment();
    void OnGameStateChange(GameState state);

    void Awake() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    int _currentEfx = -1;
};

}  // namespace GameScripts
