/*
 * Delivers a wolf's bite on contact and despawns the wolf once the damage is accepted.
 */
#include "game/skills/worgen/FeastBite.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/skills/worgen/WorgenSkill2.h"

namespace GameScripts {

void FeastBite::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& target = *other.gameObject();
    // After an accepted bite the wolf is no longer out, so a further contact does nothing.
    if (target.layer != game::Layer::Enemy || !wolf || !wolf->isOut()) return;
    if (Deliver(DamageMessageType::EnemyTakenDamage, target)) wolf->Despawn();
}

}  // namespace GameScripts
