/*
 * Supplies the template builders with a way to create placed child objects and to fit objects with
 * the culling component that returns them to their pool.
 */
#include "game/scenes/TemplateParts.h"

#include "game/core/CullPoolObject.h"

namespace game {

engine::GameObject* TemplateParts::Child(engine::GameObject* parent, const char* name, engine::Vec2 at,
                                         int layer) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    // `at` counts from the parent, which Create has already attached, and not from the world
    // origin.
    go->transform().SetLocalPosition(at);
    go->layer = layer;
    return go;
}

void TemplateParts::ReturnWhenBehindView(engine::GameObject* go, CustomPool::PoolName pool,
                                         CustomPool::PoolKey key, float reach) {
    auto* cull = go->AddComponent<CullPoolObject>();
    cull->cullType = CullObject::DespawnOnOutOfLeftScreen;
    cull->poolName = pool;
    cull->poolKey = key;
    cull->cullOffsetX = reach;
}

}  // namespace game
