/*
 * Plans Lilith's attacks and launches their shots from the enemy pool. MakeAttack picks an attack,
 * waits in the idle state and passes through the ready state, which reads currentAttackType to
 * choose the attack state. Those states call back for the shots and, when finished, for the next
 * plan.
 */
#include "game/enemies/BossLilith.h"

#include "engine/core/Random.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/enemies/BossIdleState.h"
#include "game/enemies/BossLilithDie.h"
#include "game/enemies/BossLilithRangeAttackType1.h"
#include "game/enemies/BossLilithRangeAttackType2.h"
#include "game/enemies/BossLilithReadyRangeAttackType.h"

namespace GameScripts {

namespace {
// Without an enemy pool no shot appears, and the attack runs on regardless.
void SpawnShot(CustomPool::PoolKey key, engine::Vec2 at) {
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEnemy))
        pool->Spawn(key, at, true);
}
}  // namespace

BossLilith::BossLilith() = default;
BossLilith::~BossLilith() = default;

void BossLilith::Awake() {
    BaseBoss::Awake();
    stateReadyRangeAttackType = std::make_unique<BossLilithReadyRangeAttackType>(*this);
    stateRangeAttack1 = std::make_unique<BossLilithRangeAttackType1>(*this);
    stateRangeAttack2 = std::make_unique<BossLilithRangeAttackType2>(*this);
    // BossGonnaDie switches to whatever dieState holds, so this assignment gives her an ending of
    // her own.
    dieState = std::make_unique<BossLilithDie>(*this);
}

void BossLilith::MakeAttack() {
    currentAttackType = _chooser.Choose() == 0 ? AttackType::RangeAttackType1 : AttackType::RangeAttackType2;
    fsm.ChangeState(idleState.get(), stateReadyRangeAttackType.get());
}

void BossLilith::AttackSkill1(int indexSpawn) {
    // With no height bands authored there is nothing to pick from, and the orb is skipped.
    if (listRangeOffsetXAttackSkill1.empty()) return;
    const engine::Vec2 band = listRangeOffsetXAttackSkill1[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(listRangeOffsetXAttackSkill1.size())))];
    const engine::Camera* cam = m_Cam.get();
    const engine::Vec2 view = cam ? cam->transform().position() : transform().position();
    // Each orb draws its own distance beyond the edge, so the 0.25 steps are only an average
    // spacing.
    const float x = view.x + camSize().x + engine::Random::Range(kSpawnBeyondEdge.x, kSpawnBeyondEdge.y) +
                    kVolleySpacing * static_cast<float>(indexSpawn);
    SpawnShot(CustomPool::PoolKey::LilithSkill1, {x, view.y + engine::Random::Range(band.x, band.y)});
}

void BossLilith::AttackSkill2() {
    const engine::GameObject* point = damageObjectSpawnPoint.get();
    SpawnShot(CustomPool::PoolKey::LilithSkill2, point ? point->transform().position() : transform().position());
}

void BossLilith::OnHurt(int currentHealth, int fullHealth) {
    BaseBoss::OnHurt(currentHealth, fullHealth);
    if (currentHealth >= fullHealth || fullHealth <= 0) return;
    const float f = static_cast<float>(currentHealth) / static_cast<float>(fullHealth);
    numberProjectileRangeAttackType1 = f < 0.2f ? 9 : f < 0.4f ? 8 : f < 0.6f ? 7 : f < 0.8f ? 6 : 5;
}

void BossLilith::OnPlayerReborn() {
    GetWaitNextAttackTime();
    MakeAttack();
}

}  // namespace GameScripts
