/*
 * Turns trigger contacts into damage on enemy-layer objects. Entry hits neither wait for the timer
 * nor start it, while stay hits do both.
 */
#include "game/skills/edger/Char1Skill1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"

namespace GameScripts {

void Char1Skill1::Update() {
    if (_currentDelayDmg > 0) _currentDelayDmg -= engine::Time::deltaTime;
}

bool Char1Skill1::Hit(engine::Collider2D& other) {
    engine::GameObject& target = *other.gameObject();
    return target.layer == game::Layer::Enemy && Deliver(DamageMessageType::EnemyTakenDamage, target);
}

void Char1Skill1::OnTriggerEnter2D(engine::Collider2D& other) { Hit(other); }

void Char1Skill1::OnTriggerStay2D(engine::Collider2D& other) {
    if (_currentDelayDmg > 0) return;
    // The timer restarts on a delivered hit, so after a refused one the next contact can try at
    // once.
    if (Hit(other)) _currentDelayDmg = delayDmg;
}

}  // namespace GameScripts
