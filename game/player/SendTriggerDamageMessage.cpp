/*
 * Deals damage to an object entering the trigger if its layer matches the side being hurt. Any
 * messageName other than EnemyTakenDamage selects the hero's layer.
 */
#include "game/player/SendTriggerDamageMessage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"

namespace GameScripts {

void SendTriggerDamageMessage::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& target = *other.gameObject();
    const int wanted =
        messageName == DamageMessageType::EnemyTakenDamage ? game::Layer::Enemy : game::Layer::Player;
    if (target.layer == wanted) Deliver(messageName, target);
}

}  // namespace GameScripts
