#pragma once
#include <cstdint>
#include <string>

#include "game/core/GameState.h"
#include "game/core/Subscription.h"

namespace game {

// A fingerprint of the run's state, to tell whether two plays of the same inputs went the same way: the frame,
// the random source, the time, the scene, the last game state, the run's counters, the hero (position,
// velocity, state, health) and every live enemy, trap and shot. Floats count by their bits.
class StateHash {
public:
    StateHash();
    StateHash(const StateHash&) = delete;
    StateHash& operator=(const StateHash&) = delete;

    uint64_t Compute(uint64_t frame) const;
    static std::string Hex(uint64_t hash);

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnGameStateChange(GameScripts::GameState state) { _lastState = static_cast<int>(state); }

    int _lastState = -1;  // none broadcast yet
};

}  // namespace game
