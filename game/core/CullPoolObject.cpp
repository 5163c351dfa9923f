/*
 * Finds the pool manager by poolName and offers it the object under poolKey before settling for
 * the base's deactivation.
 */
#include "game/core/CullPoolObject.h"

#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace game {

void CullPoolObject::Despawn() {
    CustomPool::PoolObjectManager* manager = CustomPool::PoolManager::GetPool(poolName);
    if (!manager || !manager->Despawn(poolKey, gameObject())) CullObject::Despawn();
}

}  // namespace game
