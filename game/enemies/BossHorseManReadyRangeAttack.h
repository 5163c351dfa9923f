#pragma once
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The rider moves to a firing point and then throws.
class BossHorseManReadyRangeAttack : public BossState<BossHorseMan> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace GameScripts
