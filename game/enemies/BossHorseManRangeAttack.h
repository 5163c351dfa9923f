#pragma once
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The throw: one pumpkin on the animation's attack event, then the next plan.
class BossHorseManRangeAttack : public BossState<BossHorseMan> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e) override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;
};

}  // namespace GameScripts
