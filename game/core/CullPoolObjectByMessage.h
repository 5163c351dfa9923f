#pragma once
#include "game/core/CullObject.h"
#include "game/core/PoolKey.h"

namespace game {

// A culler that announces its object with PoolObjectDespawn; the pool that made it takes it back.
class CullPoolObjectByMessage : public CullObject {
public:
    CustomPool::PoolKey poolKey = CustomPool::PoolKey::None;
    void Despawn() override;
};

}  // namespace game
