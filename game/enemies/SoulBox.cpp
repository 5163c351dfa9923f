/*
 * Runs a one-use pickup: the first trigger contact swaps the box picture for the break effect,
 * announces a health item and spawns a soul from the effects pool. Enabling the object goes
 * through the reset, so a reused box starts whole again.
 */
#include "game/enemies/SoulBox.h"

#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/CollectiblesItemType.h"

namespace GameScripts {

void SoulBox::ResetValue() {
    _isBroken = false;
    if (gojSoulBox) gojSoulBox->SetActive(true);
    if (particle) particle->Stop();
}

void SoulBox::OnEnable() {
    ResetValue();
}

void SoulBox::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    // Broken once: a second body running through (an ally) must not heal again.
    if (_isBroken) return;
    // Set before the broadcast, so a handler that leads back here finds the box already broken.
    _isBroken = true;
    if (gojSoulBox) gojSoulBox->SetActive(false);
    if (particle) particle->Play();
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::CollectItem,
                                             CollectiblesItemType::HealthItem);
    SpawnSoul();
}

void SoulBox::SpawnSoul() const {
    // With no start point assigned, the soul starts at the box itself.
    const engine::Vec2 at = spawnSoulPos ? spawnSoulPos->transform().position() : transform().position();
    if (auto* efx = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEfx))
        efx->Spawn(CustomPool::PoolKey::Efx_SoulHealthFly, at, true);
}

}  // namespace GameScripts
