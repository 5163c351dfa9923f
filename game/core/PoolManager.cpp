/*
 * Maps pool names to live managers through handles kept in the shared state, so a reset empties
 * the registry. Managers add themselves and remove themselves again, and lookups treat a handle
 * whose manager has died like a missing entry. Adding a manager also makes sure the despawn
 * listener is on the bus.
 */
#include "game/core/PoolManager.h"

#include <map>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/core/PoolDespawnListener.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/Shared.h"

namespace CustomPool {

namespace {
// The registry of the shared state: it ends with the state (a reset of the process).
game::Shared<std::map<PoolName, engine::Handle<PoolObjectManager>>> allPools;
std::map<PoolName, engine::Handle<PoolObjectManager>>& AllPools() { return allPools.get(); }
}  // namespace

bool PoolManager::AddPool(PoolName name, PoolObjectManager* manager) {
    auto& slot = AllPools()[name];
    // Only a different, still living manager blocks the name; a dead entry is replaced, and adding
    // the same manager again succeeds.
    if (slot && slot.get() != manager) {
        engine::Log::Error("PoolManager: an item with the same key has already been added: {}", ToString(name));
        return false;
    }
    slot = manager;
    PoolDespawnListener::Install();
    return true;
}

void PoolManager::RemovePool(PoolName name) { AllPools().erase(name); }

PoolObjectManager* PoolManager::GetPool(PoolName name) {
    auto it = AllPools().find(name);
    if (it != AllPools().end() && it->second) return it->second.get();
    engine::Log::Error("pool Name Not Found {}", ToString(name));
    return nullptr;
}

// Unlike GetPool, this logs nothing when the name is absent.
bool PoolManager::HasPool(PoolName name) {
    auto it = AllPools().find(name);
    return it != AllPools().end() && it->second;
}

}  // namespace CustomPool
