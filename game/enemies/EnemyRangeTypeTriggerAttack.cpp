/*
 * Looks for the hero along a ray towards negative x at a fixed interval, and spawns a pooled shot
 * when the attack animation raises its event.
 */
#include "game/enemies/EnemyRangeTypeTriggerAttack.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace GameScripts {

engine::Vec2 EnemyRangeTypeTriggerAttack::ShotPoint() const {
    // Without a live point object the enemy's own position serves, so the sight line and the shot
    // still start from the same place.
    const engine::GameObject* point = spawnDameObjectPoint.get();
    return point ? point->transform().position() : transform().position();
}

void EnemyRangeTypeTriggerAttack::FindTarget() {
    _currentDelayCheckTargetTime -= engine::Time::deltaTime;
    if (_currentDelayCheckTargetTime > 0) return;
    _currentDelayCheckTargetTime = _delayCheckTargetTime;
    const engine::LayerMask hero = engine::LayerMask::Of(game::Layer::Player);
    // The cheap test first: the full cast only when the hero is on the line.
    _isTargetingPlayer = engine::Physics2D::RaycastAny(ShotPoint(), {-1, 0}, detectRange, hero);
    // A miss stores an empty hit, so the result of an earlier test does not linger.
    hit = _isTargetingPlayer ? engine::Physics2D::Raycast(ShotPoint(), {-1, 0}, detectRange, hero) : engine::RaycastHit2D{};
}

void EnemyRangeTypeTriggerAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != eventAttack) return;
    // Without the pool there is no shot, but the attack sound still plays.
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(poolName))
        pool->Spawn(poolKeySpawnDamageObject, ShotPoint(), true);
    PlaySound(kAttackClip);
}

}  // namespace GameScripts
