#pragma once
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Medusa glides to a firing point, then charges her gaze for half a second.
class BossMedusaReadyRangeAttack : public BossState<BossMedusa> {
public:
    static constexpr float kReadyTime = 0.5f;
    static constexpr int kChargeClip = 2;

    using BossState::BossState;
    float readyTime = 0;
    bool isReady = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace GameScripts
