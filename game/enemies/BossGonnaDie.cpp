/*
 * Bridges the killing blow and the death state: a slow-motion countdown comes first, then a drift
 * countdown, while the boss moves towards its resting point through both.
 */
#include "game/enemies/BossGonnaDie.h"

#include "engine/core/Time.h"

namespace GameScripts {

void BossGonnaDie::OnEnter() {
    _bulletTimeOnDeath = kBulletTime;
    _gonnaDieTime = kDriftTime;
    _boss.isIdle = false;
    _boss.GetIdlePos();
    // At this scale 0.7 s of game time lasts 0.7 / 0.35 = 2 s of real time.
    engine::Time::timeScale = kBulletTimeScale;
    if (HealthBar* bar = _boss.healthBar.get()) bar->Show(false);
}

void BossGonnaDie::OnUpdate() {
    const float dt = engine::Time::deltaTime;
    if (_bulletTimeOnDeath > 0) {
        _bulletTimeOnDeath -= dt;
        if (_bulletTimeOnDeath <= 0) {
            engine::Time::timeScale = 1;
            _boss.PlayAnimation(_boss.gonnaDieAnimation, true);
            _boss.OnGonnaDieState();
        }
    } else {
        _gonnaDieTime -= dt;
    }
    // Reaching the point early is not enough; the drift timer, which starts only after the slow
    // motion, must run out too.
    if (_boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.gonnaDie) && _gonnaDieTime <= 0)
        _boss.fsm.ChangeState(_boss.dieState.get());
}

}  // namespace GameScripts
