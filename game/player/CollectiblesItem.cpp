#include "game/player/CollectiblesItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/player/BaseItemCollect.h"

namespace GameScripts {

void CollectiblesItem::Awake() {
    originLocalPos = transform().localPosition();
}

void CollectiblesItem::OnEnable() {
    if (resetLocalPositionOnEnable && transform().parent()) transform().SetLocalPosition(originLocalPos);
}

void CollectiblesItem::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& toucher = *other.gameObject();
    auto* collector = toucher.GetComponent<BaseItemCollect>();
    // The hero, or a helper figure that collects for him (the shadow clone); other helpers pass through.
    bool collects = toucher.layer == game::Layer::Player || (toucher.layer == game::Layer::Ally && collector);
    if (!collects) return;
    if (collector) collector->CollectItem(itemType);
    SpawnCollectEffect();
    Retire();
}

void CollectiblesItem::SpawnCollectEffect() const {
    if (collectEfxKey == CustomPool::PoolKey::None) return;
    if (auto* efx = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEfx))
        efx->Spawn(collectEfxKey, transform().position() + kCollectEfxOffset, true);
}

void CollectiblesItem::Retire() {
    if (poolKey != CustomPool::PoolKey::None)
        if (auto* pool = CustomPool::PoolManager::GetPool(poolName); pool && pool->Despawn(poolKey, gameObject()))
            return;
    // Not pooled, or its pool would not take it back: it must leave the run all the same.
    gameObject()->SetActive(false);
}

}  // namespace GameScripts
