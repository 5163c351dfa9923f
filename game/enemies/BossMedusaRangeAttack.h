#pragma once
#include "engine/physics/RaycastHit2D.h"
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The beams: held for rangeAttackTime along the ground ahead. While they touch the hero he takes
// rangeAttackDmg 0.15 s after first contact and every rangeAttackDelayDmg after that.
class BossMedusaRangeAttack : public BossState<BossMedusa> {
public:
    static constexpr float kFirstTickDelay = 0.15f;

    using BossState::BossState;
    float attackTime = 0;
    engine::RaycastHit2D hit;
    float detectRange = BossMedusa::kBeamRange;
    float currentDelayDmg = 0;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void Damage(float dt);
};

}  // namespace GameScripts
