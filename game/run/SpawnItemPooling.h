#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
}
namespace CustomPool {
class PooledObject;
}

namespace GameScripts {

// An item slot on a platform: each time the platform is placed it takes a random item from the item
// pool, and gives it back when the platform retires, unless the item has left play on its own since.
class SpawnItemPooling : public engine::Component {
public:
    SpawnItemPooling() { _wantsUpdate = false; }

    bool isCanSpawn = false;  // also places an item when the slot first starts
    std::vector<CustomPool::PoolKey> listItemSpawn;
    bool isInit = false;

    CustomPool::PoolKey currentItemKey() const { return _currentItemKey; }
    engine::GameObject* currentItem() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SpawnItem();
    void ReturnItem();
    bool ItemStillPlaced() const;

    CustomPool::PoolKey _currentItemKey = CustomPool::PoolKey::None;
    engine::Handle<CustomPool::PooledObject> _currentItem;
    uint32_t _placedEpoch = 0;  // the item's activation count when it was placed
};

}  // namespace GameScripts
