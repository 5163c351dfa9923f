#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/CollectiblesItemType.h"

namespace engine {
class Collider2D;
}

namespace GameScripts {

// A coin or power-up on the run: the first collector on the Player layer that touches it takes it, and the
// item goes back to its pool (or is switched off when it is not pooled).
class CollectiblesItem : public engine::Component {
public:
    CollectiblesItem() { _wantsUpdate = false; }

    static constexpr engine::Vec2 kCollectEfxOffset{1.f, 0.f};

    CollectiblesItemType itemType = CollectiblesItemType::CoinItem;
    CustomPool::PoolName poolName = CustomPool::PoolName::None;
    CustomPool::PoolKey poolKey = CustomPool::PoolKey::None;  // None: not pooled
    CustomPool::PoolKey collectEfxKey = CustomPool::PoolKey::None;
    // Back to its slot each time it is enabled, so a coin group reused after a magnet has its coins in place.
    bool resetLocalPositionOnEnable = false;
    engine::Vec2 originLocalPos{};

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SpawnCollectEffect() const;
    void Retire();
};

}  // namespace GameScripts
