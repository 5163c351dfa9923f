#pragma once
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Lilith flies to a new idle point before either attack.
class BossLilithReadyRangeAttackType : public BossState<BossLilith> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace GameScripts
