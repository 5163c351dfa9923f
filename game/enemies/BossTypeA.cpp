/*
 * Runs the attack cycle that the type-A bosses share. MakeAttack picks melee or range and queues
 * the first state of that attack behind an idle pause; a charge that arrives calls
 * OnMoveForwardComplete, which starts the melee state. The melee and range states are not made
 * here, so a kind has to supply them before the cycle reaches them.
 */
#include "game/enemies/BossTypeA.h"

#include "engine/core/Random.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/enemies/BossIdleState.h"
#include "game/enemies/BossMoveBackward.h"
#include "game/enemies/BossMoveForward.h"

namespace GameScripts {

// Constructor and destructor are defined here because the unique_ptr members need the full move
// state types, which the header only declares.
BossTypeA::BossTypeA() = default;
BossTypeA::~BossTypeA() = default;

void BossTypeA::Awake() {
    BaseBoss::Awake();
    moveForwardState = std::make_unique<BossMoveForward>(*this);
    moveBackwardState = std::make_unique<BossMoveBackward>(*this);
    // The hit box starts off, and the melee state switches it on just for the blow.
    SetMeleHitBox(false);
}

void BossTypeA::MakeAttack() {
    _currentAttackType = _chooser.Choose() == 0 ? AttackType::MeleAttack : AttackType::RangeAttack;
    game::IState* first = _currentAttackType == AttackType::MeleAttack
                              ? static_cast<game::IState*>(moveForwardState.get())
                              : FirstRangeAttackState();
    fsm.ChangeState(idleState.get(), first);
}

void BossTypeA::OnMoveForwardComplete() {
    fsm.ChangeState(meleAttackState.get());
    if (game::BossSound* sound = bossSound()) sound->MeleAttackSound();
}

void BossTypeA::OnGonnaDieState() {
    if (engine::ParticleSystem* soul = ptsSoulEscape.get()) soul->Play();
}

void BossTypeA::OnDieState() {
    if (engine::ParticleSystem* soul = ptsSoulEscape.get()) soul->Stop();
    if (deathEffectKey == CustomPool::PoolKey::None) return;
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEfx))
        pool->Spawn(deathEffectKey, transform().position() + engine::Vec2{0, deathEffectLift}, true);
}

void BossTypeA::OnPlayerReborn() {
    fsm.ChangeState(moveBackwardState.get());
}

// With a range of -4 to -2 and a camSize x of 10, x falls between 6 and 8. Overwriting
// localIdlePos makes later moves towards the idle point head for the firing point instead.
engine::Vec2 BossTypeA::GetRangeAttackPos() {
    localIdlePos = {engine::Random::Range(rangeOffsetIdlePosX.x, rangeOffsetIdlePosX.y) + camSize().x,
                    offsetRangeAttackPosY};
    return localIdlePos;
}

void BossTypeA::AttackSkill1(CustomPool::PoolKey key) const {
    const engine::GameObject* point = damageObjectSpawnPoint.get();
    // Without a spawn point, the shot starts at the boss's own position.
    const engine::Vec2 at = point ? point->transform().position() : transform().position();
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEnemy))
        pool->Spawn(key, at, true);
}

void BossTypeA::SetMeleHitBox(bool on) const {
    if (engine::GameObject* box = gojMeleAttackCollider.get()) box->SetActive(on);
}

}  // namespace GameScripts
