#pragma once
#include "game/core/CullObject.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"

namespace game {

// A culler that gives its object back to a pool.
class CullPoolObject : public CullObject {
public:
    CustomPool::PoolName poolName = CustomPool::PoolName::None;
    CustomPool::PoolKey poolKey = CustomPool::PoolKey::None;

    // Falls back to deactivating when the pool is gone or refuses the object, so it leaves play either way.
    void Despawn() override;
};

}  // namespace game
