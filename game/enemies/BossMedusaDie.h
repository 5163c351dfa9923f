#pragma once
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Medusa's death plays out in full before she leaves the view and the stage may end.
class BossMedusaDie : public BossState<BossMedusa> {
public:
    using BossState::BossState;
    void OnEnter() override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;
};

}  // namespace GameScripts
