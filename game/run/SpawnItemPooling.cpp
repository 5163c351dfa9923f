#include "game/run/SpawnItemPooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/PooledObject.h"

namespace GameScripts {

using CustomPool::PoolManager;
using CustomPool::PoolName;

engine::GameObject* SpawnItemPooling::currentItem() const {
    CustomPool::PooledObject* marker = _currentItem.get();
    return marker ? marker->gameObject() : nullptr;
}

void SpawnItemPooling::OnEnable() {
    if (isInit) SpawnItem();
    isInit = true;
}

void SpawnItemPooling::Start() {
    if (isCanSpawn) SpawnItem();
}

void SpawnItemPooling::OnDisable() { ReturnItem(); }

void SpawnItemPooling::SpawnItem() {
    ReturnItem();  // never lose track of an item still out
    if (listItemSpawn.empty()) return;
    auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listItemSpawn.size())));
    CustomPool::PoolObjectManager* pool = PoolManager::GetPool(PoolName::PoolItem);
    engine::GameObject* item = pool ? pool->Spawn(listItemSpawn[index], transform().position(), true) : nullptr;
    if (!item) return;
    _currentItemKey = listItemSpawn[index];
    _currentItem = item->GetComponent<CustomPool::PooledObject>();
    if (CustomPool::PooledObject* marker = _currentItem.get()) _placedEpoch = marker->activationEpoch();
}

// The item left play since it was placed (picked up, culled, or handed out again by its pool)
// when it has been deactivated in between: then it is not ours to return.
bool SpawnItemPooling::ItemStillPlaced() const {
    const CustomPool::PooledObject* marker = _currentItem.get();
    return marker && !marker->isFree && marker->activationEpoch() == _placedEpoch &&
           marker->gameObject()->activeInHierarchy();
}

void SpawnItemPooling::ReturnItem() {
    if (ItemStillPlaced())
        if (CustomPool::PoolObjectManager* pool = PoolManager::GetPool(PoolName::PoolItem))
            pool->Despawn(_currentItemKey, currentItem());
    _currentItem.Reset();
    _currentItemKey = CustomPool::PoolKey::None;
}

}  // namespace GameScripts
