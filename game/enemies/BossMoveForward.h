#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The charge: the boss runs at the hero (world space) until it stands meleAttackOffsetX in front of him.
class BossMoveForward : public BossState<BaseBoss> {
public:
    using BossState::BossState;
    engine::Handle<engine::GameObject> target;
    engine::Vec2 attackPos{};

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace GameScripts
