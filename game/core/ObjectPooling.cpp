/*
 * Stamps a copy's marker with the pool's key and its manager as set at that moment, so SetManager
 * has to come before marking.
 */
#include "game/core/ObjectPooling.h"

#include "game/core/PoolObjectManager.h"
#include "game/core/PooledObject.h"

namespace CustomPool {

void ObjectPooling::SetManager(PoolObjectManager* manager) { _manager = manager; }

void ObjectPooling::Mark(PooledObject& marker) {
    marker.poolKey = poolKey;
    marker.manager = _manager;
}

}  // namespace CustomPool
