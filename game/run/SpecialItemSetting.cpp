/*
 * Draws a random distance from the range and keeps it as the seconds to wait.
 */
#include "game/run/SpecialItemSetting.h"

#include "engine/core/Random.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

void SpecialItemSetting::GetDelaySpawnSpecialItem() {
    currentDelaySpawnSpecialItem =
        GameConstant::LengthToSeconds(engine::Random::Range(rangeSpecialTile.x, rangeSpecialTile.y));
}

}  // namespace GameScripts
