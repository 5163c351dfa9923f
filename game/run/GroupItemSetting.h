#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/core/PoolKey.h"

namespace GameScripts {

// A group of collectibles dropped ahead of the view at random intervals.
struct GroupItemSetting {
    engine::Vec2 rangeItem;  // (min, max) distance between two drops, world units
    std::vector<CustomPool::PoolKey> listPoolKey;
    float currentDelaySpawnItem = 0;  // seconds to the next drop

    void GetDelaySpawnItem();
    // A uniformly random key of the list; None when the list is empty.
    CustomPool::PoolKey poolKey() const;
};

}  // namespace GameScripts
