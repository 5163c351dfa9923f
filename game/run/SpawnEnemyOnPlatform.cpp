/*
 * Answers SpawnEnemy messages by taking a random number of enemies from a pool and placing them at
 * the platform's authored offsets, in list order.
 */
#include "game/run/SpawnEnemyOnPlatform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace GameScripts {

using SpawnEnemyCallback = CustomMessage::Callback<engine::GameObject*, CustomPool::PoolKey, int>;

void SpawnEnemyOnPlatform::Awake() {
    _onSpawnEnemy = CustomMessage::MessageManager::Subscribe(
        CustomMessage::MessageName::SpawnEnemy, SpawnEnemyCallback(this, &SpawnEnemyOnPlatform::SpawnEnemy));
}

void SpawnEnemyOnPlatform::SpawnEnemy(engine::GameObject* receiver, CustomPool::PoolKey enemyType,
                                      int maxEnemyCanSpawn) {
    // The message reaches each subscribed platform, so those it does not address drop out here.
    if (receiver != gameObject()) return;
    int most = std::min(maxEnemyCanSpawn, static_cast<int>(listEnemySpawnPos.size()));
    if (most < 1) return;
    CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(poolEnemy);
    if (!pool) return;
    // The integer Range leaves out its upper bound: with 3 offsets and a maximum of 5, most is 3
    // and count is 1, 2 or 3.
    int count = engine::Random::Range(1, most + 1);
    engine::Vec2 origin = transform().position();
    for (int k = 0; k < count; ++k) pool->Spawn(enemyType, origin + listEnemySpawnPos[static_cast<size_t>(k)], true);
}

}  // namespace GameScripts
