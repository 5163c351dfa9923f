#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/run/BaseSpawnController.h"

namespace GameScripts {

// A timed spawner of pooled objects at its own x and a random height.
class SpawnItemController : public BaseSpawnController {
public:
    CustomPool::PoolName poolName = CustomPool::PoolName::PoolItem;
    std::vector<CustomPool::PoolKey> poolKeys{CustomPool::PoolKey::None};
    engine::Vec2 rangePosSpawnY;  // (min, max) height
    engine::Vec2 spawnPos;        // where the last object went

    void Update() override;
    // One step of the spawning: counts the wait down, or places the next object.
    void Spawn();

private:
    void SpawnOne();
};

}  // namespace GameScripts
