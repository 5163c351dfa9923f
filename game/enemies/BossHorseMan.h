#pragma once
#include <memory>

#include "game/enemies/BossTypeA.h"

namespace GameScripts {

// The first stage's boss: a headless rider who either charges with his lance or rides to a firing point
// and hurls one flaming pumpkin (HorseManBossSkill1).
class BossHorseMan : public BossTypeA {
public:
    BossHorseMan();
    ~BossHorseMan() override;

    std::unique_ptr<game::SpineBaseState> readyRangeAttackState;

    void AttackSkill1() const { BossTypeA::AttackSkill1(CustomPool::PoolKey::HorseManBossSkill1); }

    void Awake() override;

protected:
    game::SpineBaseState* FirstRangeAttackState() override { return readyRangeAttackState.get(); }
    void ReportWakeUp() override;
};

}  // namespace GameScripts
