/*
 * Finds the one receiver on the target that fits the damage type and reports the outcome: an enemy
 * decides for itself, while a character counts as hit whenever it has a receiver.
 */
#include "game/player/DamageMessage.h"

#include "engine/core/GameObject.h"
#include "game/player/BaseCharacterTakeDamage.h"
#include "game/player/EnemyDamageReceiver.h"

namespace GameScripts {

bool DamageMessage::Deliver(DamageMessageType type, engine::GameObject& target) const {
    if (type == DamageMessageType::EnemyTakenDamage) {
        auto* enemy = target.GetComponent<EnemyDamageReceiver>();
        return enemy && enemy->TakenDamage(damage);
    }
    auto* character = target.GetComponent<BaseCharacterTakeDamage>();
    if (!character) return false;
    character->TakeDamage(static_cast<float>(damage));
    return true;
}

}  // namespace GameScripts
