#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"

namespace game {

// Small pieces the template builders share.
class TemplateParts {
public:
    // A child object at a local position, on a physics layer.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 at,
                                     int layer);
    // Things the level flow drops in play have no platform to take them back: once `reach` past the left edge
    // of the view, the object goes home to its pool, so the pool's copies are reused instead of piling up.
    static void ReturnWhenBehindView(engine::GameObject* go, CustomPool::PoolName pool,
                                     CustomPool::PoolKey key, float reach);
};

}  // namespace game
