#pragma once
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// Lilith's end: 5 s after the drift she withdraws to where she came in, plays her death and the game is
// over (GameEnd). She stays with the view and sends no BossExplose.
class BossLilithDie : public BossState<BossLilith> {
public:
    static constexpr float kDelayTime = 5.f;

    using BossState::BossState;
    float delayTime = 0;
    bool isEndState = false;

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace GameScripts
