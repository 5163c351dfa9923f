#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/PoolKey.h"

namespace CustomPool {

class PoolObjectManager;

// Marks a copy made by a pool: which pool made it and whether it is free, so a copy can find its way
// home and is never handed out twice.
class PooledObject final : public engine::Component {
public:
    PooledObject() { _wantsUpdate = false; }

    uint64_t poolId = 0;
    PoolKey poolKey = PoolKey::None;
    engine::Handle<PoolObjectManager> manager;  // empty for pools set up by code
    bool isFree = false;
};

}  // namespace CustomPool
