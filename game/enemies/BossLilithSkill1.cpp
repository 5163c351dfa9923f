/*
 * Steers a pooled orb whose flight direction decides whom it can hurt. The physics layer and the
 * sign of the horizontal speed work together: KnockBack changes both, and the trigger handler
 * checks the sign before it deals damage. Each hit and each exit from the view ends in Despawn.
 */
#include "game/enemies/BossLilithSkill1.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/player/BaseCharacterTakeDamage.h"
#include "game/player/EnemyDamageReceiver.h"

namespace GameScripts {

namespace {
// The sign a horizontal speed counts as; standing still counts as moving right.
bool MovesRight(float vx) { return vx >= 0; }
}  // namespace

void BossLilithSkill1::Start() {
    BossSkillProjectile::Start();
    m_Cam = engine::Camera::main();
    if (engine::Camera* cam = m_Cam.get()) _camSize = {cam->halfWidth(), cam->orthographicSize};
}

void BossLilithSkill1::OnEnable() {
    BossSkillProjectile::OnEnable();
    // A pooled orb may have been knocked back in its last flight, so its layer has to be set again
    // on each reuse.
    gameObject()->layer = game::Layer::Projectile;
}

void BossLilithSkill1::KnockBack() {
    InverseSpeed();
    // Flying back it is the hero's shot: it meets enemies, the boss among them, and no longer the hero.
    gameObject()->layer = game::Layer::PlayerProjectile;
}

void BossLilithSkill1::Update() {
    BossSkillProjectile::Update();
    if (OutOfView()) Despawn();
}

// With the view centred on 0, a half width of 8 and an offset of 1, an orb going left is out once
// x is below -9. Without a camera no orb counts as out.
bool BossLilithSkill1::OutOfView() const {
    const engine::Camera* cam = m_Cam.get();
    if (!cam) return false;
    const float x = transform().position().x;
    const float camX = cam->transform().position().x;
    return (x < camX && x + cullOffsetX < camX - _camSize.x) || (x > camX && x - cullOffsetX > camX + _camSize.x);
}

void BossLilithSkill1::Despawn() {
    CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(poolName);
    // If the pool is missing or does not take the orb back, it is switched off instead, so it
    // cannot fly on or hit again.
    if (!pool || !pool->Despawn(poolKey, gameObject())) gameObject()->SetActive(false);
}

// The body's speed counts where there is one, since that is how the orb really moves; otherwise
// the stored velocity stands in.
float BossLilithSkill1::HorizontalSpeed() const {
    const engine::Rigidbody2D* b = body();
    return b ? b->velocity().x : _currentVelocity.x;
}

void BossLilithSkill1::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& struck = *other.gameObject();
    const float vx = HorizontalSpeed();
    if (!MovesRight(vx) && struck.layer == game::Layer::Player) {
        SpawnContactEffect();
        if (auto* hero = struck.GetComponent<BaseCharacterTakeDamage>()) hero->TakeDamage(static_cast<float>(damage));
        Despawn();
    } else if (MovesRight(vx) && struck.layer == game::Layer::Enemy) {
        SpawnContactEffect();
        if (auto* enemy = struck.GetComponent<EnemyDamageReceiver>()) enemy->TakenDamage(damage);
        Despawn();
    } else if (struck.layer == game::Layer::Deflector) {
        const engine::Rigidbody2D* pusher = other.attachedRigidbody();
        // Only a deflector moving against the orb turns it. One at rest or without a body counts
        // as moving right, so it turns an orb flying left but leaves one flying right alone.
        if (MovesRight(pusher ? pusher->velocity().x : 0.f) != MovesRight(vx)) KnockBack();
    }
}

}  // namespace GameScripts
