/*
 * Passes damage to enemies touching the hit box and tells the skill system about accepted hits.
 */
#include "game/skills/PlayerBaseAttackMessage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/skills/SkillSystem.h"

namespace GameScripts {

void PlayerBaseAttackMessage::Awake() {
    if (!skillSystem) skillSystem = gameObject()->GetComponentInParent<SkillSystem>();
}

void PlayerBaseAttackMessage::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->layer != game::Layer::Enemy) return;
    // Deliver comes first, so damage is dealt even without a skill system.
    if (Deliver(DamageMessageType::EnemyTakenDamage, *other.gameObject()) && skillSystem) skillSystem->BaseAttackHit();
}

}  // namespace GameScripts
