/*
 * Runs a group of pools as one component: Awake registers the manager and fills its pools, and
 * spawning and despawning then go through a lookup by key. Failures come back as null or false, so
 * callers have to check the result.
 */
#include "game/core/PoolObjectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PoolManager.h"

namespace CustomPool {

void PoolObjectManager::Awake() {
    _registered = PoolManager::AddPool(poolName, this);
    for (auto& pool : listObjectPooling) {
        // Comes before Init, because Init already creates and marks the preloaded copies.
        pool.SetManager(this);
        pool.Init(gameObject());
        // The map points into listObjectPooling, so resizing that vector later would leave
        // dangling pointers. For a repeated key the first pool stays in the map.
        if (!dicObjectPool.emplace(pool.poolKey, &pool).second)
            engine::Log::Error("PoolObjectManager {}: duplicate key {}", ToString(poolName), ToString(pool.poolKey));
    }
}

void PoolObjectManager::OnDestroy() {
    // A manager that lost a duplicate-name registration must not unregister the one that won.
    if (_registered) PoolManager::RemovePool(poolName);
    _registered = false;
}

ObjectPooling* PoolObjectManager::FindPool(PoolKey key) {
    auto it = dicObjectPool.find(key);
    if (it != dicObjectPool.end()) return it->second;
    engine::Log::Error("PoolObjectManager {}: the given key {} was not present", ToString(poolName), ToString(key));
    return nullptr;
}

// Passes false for activeIfInstance; Place sets the requested activity afterwards.
engine::GameObject* PoolObjectManager::Take(PoolKey key) {
    ObjectPooling* pool = FindPool(key);
    return pool ? pool->Spawn(false) : nullptr;
}

engine::GameObject* PoolObjectManager::Spawn(PoolKey key, engine::Vec2 position, engine::Vec2 scale, bool isActive) {
    engine::GameObject* copy = Take(key);
    if (copy) copy->transform().SetLocalScale(scale);
    return Place(copy, position, isActive);
}

engine::GameObject* PoolObjectManager::Spawn(PoolKey key, engine::Vec2 position, bool isActive) {
    return Place(Take(key), position, isActive);
}

engine::GameObject* PoolObjectManager::Place(engine::GameObject* copy, engine::Vec2 position, bool isActive) {
    if (!copy) return nullptr;
    copy->transform().SetPosition(position);
    // Activation comes last, so whatever it triggers finds the copy already scaled and positioned.
    copy->SetActive(isActive);
    return copy;
}

bool PoolObjectManager::Despawn(PoolKey key, engine::GameObject* copy) {
    ObjectPooling* pool = FindPool(key);
    return pool && pool->Despawn(copy);
}

}  // namespace CustomPool
