/*
 * Prepares, restarts and ends a timed spawn cycle, leaving the countdown itself to derived
 * classes.
 */
#include "game/run/BaseSpawnController.h"

#include "engine/core/Random.h"

namespace GameScripts {

// Decided once from the authored count, so changing objectNumber later does not alter it.
void BaseSpawnController::Awake() { infiniteSpawn = objectNumber == 0; }

void BaseSpawnController::OnEnable() { Reset(); }

void BaseSpawnController::Reset() {
    isSpawnEnd = false;
    isTriggered = isAutoTrigger;
    tmp_delayTriggerTime = delayTriggerTime;
    tmp_delaySpawnTime = 0;
    tmp_objectNumber = objectNumber;
}

void BaseSpawnController::OnSpawnEnd() {
    isTriggered = false;
    isSpawnEnd = true;
    // Chained spawners are only switched on; their countdowns stay as their own Reset left them.
    for (auto& next : listTriggerWhenSpawnEnd)
        if (BaseSpawnController* spawner = next.get()) spawner->isTriggered = true;
}

float BaseSpawnController::NextSpawnDelay() const {
    if (delaySpawnTimeMin >= delaySpawnTimeMax) return delaySpawnTimeMin;
    return engine::Random::Range(delaySpawnTimeMin, delaySpawnTimeMax);
}

}  // namespace GameScripts
