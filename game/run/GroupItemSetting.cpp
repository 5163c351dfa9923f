/*
 * Draws the random delay and the random pool key for each drop of an item group.
 */
#include "game/run/GroupItemSetting.h"

#include "engine/core/Random.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

void GroupItemSetting::GetDelaySpawnItem() {
    // A range of 14 to 21 units gives a delay of 2 to 3 seconds.
    currentDelaySpawnItem = GameConstant::LengthToSeconds(engine::Random::Range(rangeItem.x, rangeItem.y));
}

CustomPool::PoolKey GroupItemSetting::poolKey() const {
    if (listPoolKey.empty()) return CustomPool::PoolKey::None;
    return listPoolKey[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listPoolKey.size())))];
}

}  // namespace GameScripts
