/*
 * Turns a despawn message on the bus into a return to the right pool, found through the marker the
 * copy carries.
 */
#include "game/core/PoolDespawnListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/PooledObject.h"

namespace CustomPool {

void PoolDespawnListener::Install() {
    using CustomMessage::MessageManager;
    using CustomMessage::MessageName;
    CustomMessage::Callback<PoolKey, engine::GameObject*> handler(&OnPoolObjectDespawn);
    // Removing the same handler first leaves one subscription however often this runs; two would
    // return each copy twice.
    MessageManager::RemoveListener(MessageName::PoolObjectDespawn, handler);
    MessageManager::AddListener(MessageName::PoolObjectDespawn, handler);
}

void PoolDespawnListener::OnPoolObjectDespawn(PoolKey key, engine::GameObject* copy) {
    if (!copy) return;
    auto* marker = copy->GetComponent<PooledObject>();
    // Null both for a copy without a marker and for one whose manager is gone.
    PoolObjectManager* manager = marker ? marker->manager.get() : nullptr;
    if (!manager) {
        // Nothing to return it to: take it out of play as a despawn would.
        engine::Log::Warning("PoolObjectDespawn: {} ({}) has no live pool; deactivated", copy->name(), ToString(key));
        copy->SetActive(false);
        return;
    }
    // The marker's key picks the pool; the announced key serves only the warning above.
    manager->Despawn(marker->poolKey, copy);
}

}  // namespace CustomPool
