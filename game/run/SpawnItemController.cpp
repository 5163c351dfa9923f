/*
 * Once triggered, counts down a start delay and then a wait between objects, and places one random
 * key from the pool whenever the wait runs out.
 */
#include "game/run/SpawnItemController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace GameScripts {

void SpawnItemController::Update() {
    if (!isTriggered) return;
    if (tmp_delayTriggerTime > 0) tmp_delayTriggerTime -= engine::Time::deltaTime;
    else Spawn();
}

void SpawnItemController::Spawn() {
    if (infiniteSpawn || tmp_objectNumber > 0) {
        if (tmp_delaySpawnTime > 0) tmp_delaySpawnTime -= engine::Time::deltaTime;
        else SpawnOne();
    }
    // Checked after the spawn, so the step that places the last object also ends the spawning.
    if (!infiniteSpawn && tmp_objectNumber <= 0 && isTriggered) OnSpawnEnd();
}

void SpawnItemController::SpawnOne() {
    tmp_objectNumber -= 1;
    tmp_delaySpawnTime = NextSpawnDelay();
    // The number and the wait are already spent, so a finite spawner with no keys still reaches
    // its end.
    if (poolKeys.empty()) return;
    CustomPool::PoolKey key = poolKeys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(poolKeys.size())))];
    spawnPos = {transform().position().x, engine::Random::Range(rangePosSpawnY.x, rangePosSpawnY.y)};
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(poolName))
        pool->Spawn(key, spawnPos, true);
}

}  // namespace GameScripts
