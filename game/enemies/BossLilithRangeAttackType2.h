#pragma once
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// One heavier bolt from her hand on the animation's attack event, then the next plan.
class BossLilithRangeAttackType2 : public BossState<BossLilith> {
public:
    static constexpr int kBoltSkillClip = 1;

    using BossState::BossState;
    void OnEnter() override;
    void HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e) override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;
};

}  // namespace GameScripts
