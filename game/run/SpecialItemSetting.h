#pragma once
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"

namespace GameScripts {

// The stage's soul box: it takes the place of a platform at random intervals.
struct SpecialItemSetting {
    engine::Vec2 rangeSpecialTile;  // (min, max) distance between two soul boxes, world units
    CustomPool::PoolKey poolKey = CustomPool::PoolKey::SoulBox;  // authored, but the item is always a soul box
    float currentDelaySpawnSpecialItem = 0;  // seconds to the next soul box

    void GetDelaySpawnSpecialItem();
};

}  // namespace GameScripts
