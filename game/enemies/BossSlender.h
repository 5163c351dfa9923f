#pragma once
#include "game/enemies/BossTypeA.h"

namespace GameScripts {

// The third stage's boss: a shadow wraith who either claws at close range or, from where it stands, fires
// numberRangeAttack homing smoke shots (SlenderBossSkill1) one after the other.
class BossSlender : public BossTypeA {
public:
    static constexpr int kShotClip = 1;

    int numberRangeAttack = 2;

    void AttackSkill1() const { BossTypeA::AttackSkill1(CustomPool::PoolKey::SlenderBossSkill1); }

    void Awake() override;

protected:
    void ReportWakeUp() override;
};

}  // namespace GameScripts
