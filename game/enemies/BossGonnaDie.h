#pragma once
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// After the killing blow: 0.7 s of game time at a time scale of 0.35, then the dying loop while the boss
// drifts to a resting point for at least 4 s, then its death state.
class BossGonnaDie : public BossState<BaseBoss> {
public:
    static constexpr float kBulletTime = 0.7f;
    static constexpr float kBulletTimeScale = 0.35f;
    static constexpr float kDriftTime = 4.f;

    using BossState::BossState;

    float bulletTimeOnDeath() const { return _bulletTimeOnDeath; }
    float gonnaDieTime() const { return _gonnaDieTime; }

    void OnEnter() override;
    void OnUpdate() override;

private:
    float _bulletTimeOnDeath = 0;
    float _gonnaDieTime = 0;
};

}  // namespace GameScripts
