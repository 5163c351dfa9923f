#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/enemies/BossSkillProjectile.h"

namespace engine {
class Camera;
}

namespace GameScripts {

// The final boss's barrage orb. Flying left it hurts the hero; knocked back by a deflector (layer 13) it
// flies right and hurts the first enemy it meets, the boss included. It goes home to its pool on a hit
// and once it is `cullOffsetX` beyond either edge of the view.
class BossLilithSkill1 : public BossSkillProjectile {
public:
    int damage = 1;
    CustomPool::PoolName poolName = CustomPool::PoolName::None;  // authored with its pool
    CustomPool::PoolKey poolKey = CustomPool::PoolKey::LilithSkill1;
    float cullOffsetX = 1;

    void Despawn();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void KnockBack();
    bool OutOfView() const;
    float HorizontalSpeed() const;

    engine::Handle<engine::Camera> m_Cam;
    engine::Vec2 _camSize{};
};

}  // namespace GameScripts
