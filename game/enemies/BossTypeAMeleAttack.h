#pragma once
#include "game/enemies/BossState.h"
#include "game/enemies/BossTypeA.h"

namespace GameScripts {

// The melee blow: the hit box is on for meleAttackDuration from the animation's attack event; when the
// animation ends the boss pauses and then falls back to a new idle point.
class BossTypeAMeleAttack : public BossState<BossTypeA> {
public:
    using BossState::BossState;

    float currentMeleAttackDuration() const { return _currentMeleAttackDuration; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleEvent(engine::anim::TrackEntry& trackEntry, const engine::anim::Event& e) override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;

private:
    float _currentMeleAttackDuration = 0;
};

}  // namespace GameScripts
