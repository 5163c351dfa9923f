#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/ObjectPooling.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"

namespace CustomPool {

// A scene's pools, one per key, registered in PoolManager under poolName while it lives.
class PoolObjectManager : public engine::Component {
public:
    PoolObjectManager() { _wantsUpdate = false; }
    PoolObjectManager(PoolName name, std::vector<ObjectPooling> pools)
        : poolName(name), listObjectPooling(std::move(pools)) {
        _wantsUpdate = false;
    }

    PoolName poolName = PoolName::None;
    std::vector<ObjectPooling> listObjectPooling;  // authored; not resized once awake
    std::map<PoolKey, ObjectPooling*> dicObjectPool;

    // Takes a copy from the key's pool, sets its local scale, then its world position, then its activity.
    engine::GameObject* Spawn(PoolKey key, engine::Vec2 position, engine::Vec2 scale, bool isActive);
    engine::GameObject* Spawn(PoolKey key, engine::Vec2 position, bool isActive);
    // True when the key's pool took the copy back.
    bool Despawn(PoolKey key, engine::GameObject* copy);
    // The pool of `key`, or none (with an error line) when this manager does not hold it.
    ObjectPooling* FindPool(PoolKey key);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Take(PoolKey key);
    static engine::GameObject* Place(engine::GameObject* copy, engine::Vec2 position, bool isActive);
    bool _registered = false;
};

}  // namespace CustomPool
