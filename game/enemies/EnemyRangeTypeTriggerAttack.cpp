#include "game/enemies/EnemyRangeTypeTriggerAttack.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

namespace GameScripts {

engine::Vec2 EnemyRangeTypeTriggerAttack::ShotPoint() const {
    const engine::GameObject* point = spawnDameObjectPoint.get();
    return point ? point->transform().position() : transform().position();
}

void EnemyRangeTypeTriggerAttack::FindTarget() {
    _currentDelayCheckTargetTime -= engine::Time::deltaTime;
    if (_currentDelayCheckTargetTime > 0) return;
    _currentDelayCheckTargetTime = _delayCheckTargetTime;
    hit = engine::Physics2D::Raycast(ShotPoint(), {-1, 0}, detectRange, engine::LayerMask::Of(game::Layer::Player));
    _isTargetingPlayer = static_cast<bool>(hit);
}

void EnemyRangeTypeTriggerAttack::HandleEvent(engine::anim::TrackEntry&, const engine::anim::Event& e) {
    if (e.Name() != eventAttack) return;
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(poolName))
        pool->Spawn(poolKeySpawnDamageObject, ShotPoint(), true);
    PlaySound(kAttackClip);
}

}  // namespace GameScripts
