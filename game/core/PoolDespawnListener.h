#pragma once
#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
}

namespace CustomPool {

// Hears PoolObjectDespawn and gives the announced copy back to the pool that made it.
class PoolDespawnListener {
public:
    PoolDespawnListener() = delete;
    // Subscribes once; safe to call again (also after the bus was cleaned up).
    static void Install();
    static void OnPoolObjectDespawn(PoolKey key, engine::GameObject* copy);
};

}  // namespace CustomPool
