#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The death: the boss plays its death where it is in the world, leaves the view behind, shows its kind's
// death effect and tells the level flow that the stage can end (BossExplose).
class BossDie : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    void OnEnter() override;
};

}  // namespace GameScripts
