/*
 * Tests a box around the enemy for the hero at a fixed interval, and lets the attack animation's
 * events switch the hit box object on and off.
 */
#include "game/enemies/EnemyMeleTypeTriggerAttack.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"

namespace GameScripts {

void EnemyMeleTypeTriggerAttack::FindTarget() {
    _currentDelayCheckTargetTime -= engine::Time::deltaTime;
    if (_currentDelayCheckTargetTime > 0) return;
    // With 0.02 s frames the timer runs 0.05, 0.03, 0.01, -0.01, so every third call does the
    // physics test.
    _currentDelayCheckTargetTime = _delayCheckTargetTime;
    _isTargetingPlayer = engine::Physics2D::OverlapBoxAny(transform().position() + detectOffset, detectSize, 0,
                                                          engine::LayerMask::Of(game::Layer::Player));
}

void EnemyMeleTypeTriggerAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() == eventAttack) {
        SetHitBox(true);
        PlaySound(kAttackClip);
    } else if (e.Name() == eventEndAttack) {
        SetHitBox(false);
    }
}

void EnemyMeleTypeTriggerAttack::OnDeath() {
    // The death animation replaces the attack, whose end event may then never come, so the hit box
    // is closed here.
    SetHitBox(false);
    EnemyTypeTriggerAttack::OnDeath();
}

void EnemyMeleTypeTriggerAttack::ResetValue() {
    SetHitBox(false);
    EnemyTypeTriggerAttack::ResetValue();
}

void EnemyMeleTypeTriggerAttack::SetHitBox(bool on) const {
    if (engine::GameObject* box = gojMeleAttackCollider.get()) box->SetActive(on);
}

}  // namespace GameScripts
