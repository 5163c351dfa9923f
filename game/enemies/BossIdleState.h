#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// A pause of the boss's currentIdleTime, then the state its plan named next; without one it stays.
class BossIdleState : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    float idleTime = 0;  // seconds left

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace GameScripts
