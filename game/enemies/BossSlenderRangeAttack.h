#pragma once
#include "game/enemies/BossSlender.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Shot after shot from where the wraith stands: each shot replays the animation and its sound, until
// numberRangeAttack have gone; leaving the state starts the count again.
class BossSlenderRangeAttack : public BossState<BossSlender> {
public:
    using BossState::BossState;
    int numberAttack = 0;

    void OnEnter() override;
    void OnExit() override;
    void HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e) override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;
};

}  // namespace GameScripts
