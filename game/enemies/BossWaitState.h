#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Parked: the boss idles at a new idle point and makes no attack. Only something else moves it on.
class BossWaitState : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace GameScripts
