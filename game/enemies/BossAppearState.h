#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The boss flies in from the right edge to its idle point's x, plays its entrance and then starts the
// battle. No hit lands until it leaves this state.
class BossAppearState : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    bool isAwake = false;  // arrived and playing the entrance

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;
};

}  // namespace GameScripts
