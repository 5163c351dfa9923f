#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/Subscription.h"

namespace engine {
class GameObject;
}

namespace GameScripts {

// Puts enemies on its platform when asked on the bus (SpawnEnemy) with this platform as receiver.
class SpawnEnemyOnPlatform : public engine::Component {
public:
    SpawnEnemyOnPlatform() { _wantsUpdate = false; }

    CustomPool::PoolName poolEnemy = CustomPool::PoolName::PoolEnemy;
    std::vector<engine::Vec2> listEnemySpawnPos;  // offsets from the platform

    // Spawns between 1 and min(maxEnemyCanSpawn, offsets) enemies of `enemyType`, the k-th at offset k.
    void SpawnEnemy(engine::GameObject* receiver, CustomPool::PoolKey enemyType, int maxEnemyCanSpawn);

    void Awake() override;

private:
    CustomMessage::Subscription _onSpawnEnemy;
};

}  // namespace GameScripts
