/*
 * Nothing here deactivates the object: the broadcast hands it over, and its fate rests with the
 * listeners.
 */
#include "game/core/CullPoolObjectByMessage.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageManager.h"

namespace game {

void CullPoolObjectByMessage::Despawn() {
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::PoolObjectDespawn, poolKey, gameObject());
}

}  // namespace game
