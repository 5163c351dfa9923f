#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The return to a new idle point, where the boss rests from rangeWaitNextAttackTime and plans again.
class BossMoveBackward : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace GameScripts
