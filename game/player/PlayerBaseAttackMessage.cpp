/*
 * Filters trigger contacts by layer and hands each enemy's game object to the inherited Deliver as
 * an enemy-damage message.
 */
#include "game/player/PlayerBaseAttackMessage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace GameScripts {

void PlayerBaseAttackMessage::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->layer == engine::Layer::Enemy)
        Deliver(DamageMessageType::EnemyTakenDamage, *other.gameObject());
}

}  // namespace GameScripts
