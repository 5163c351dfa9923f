/*
 * Rolls a fresh gap on each call, so two calls can give different waits.
 */
#include "game/run/WaveSetting.h"

#include "engine/core/Random.h"

namespace GameScripts {

float WaveSetting::delaySpawnPlatform() const {
    return GameConstant::LengthToSeconds(engine::Random::Range(distanceBetweenPlatform.x, distanceBetweenPlatform.y));
}

}  // namespace GameScripts
