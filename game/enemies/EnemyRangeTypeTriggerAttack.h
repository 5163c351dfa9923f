#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/enemies/EnemyTypeTriggerAttack.h"

namespace GameScripts {

// A shooter: attacks while the hero is on its sight line (from the shot point towards negative x, the way
// the hero comes from), and takes a pooled shot out at the shot point on the attack's `eventAttack`.
class EnemyRangeTypeTriggerAttack : public EnemyTypeTriggerAttack {
public:
    static constexpr float _delayCheckTargetTime = 0.05f;  // seconds between sight tests

    float detectRange = 10;
    engine::Handle<engine::GameObject> spawnDameObjectPoint;  // where shots appear and the sight line starts
    CustomPool::PoolName poolName = CustomPool::PoolName::PoolEnemy;
    CustomPool::PoolKey poolKeySpawnDamageObject = CustomPool::PoolKey::AntbowArrow;
    engine::RaycastHit2D hit;  // the last sight test; its collider is only valid in the frame of the test

protected:
    void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e) override;
    void FindTarget() override;

private:
    engine::Vec2 ShotPoint() const;

    float _currentDelayCheckTargetTime = 0;
};

}  // namespace GameScripts
