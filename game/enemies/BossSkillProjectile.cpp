/*
 * Steers a boss shot by writing its rigidbody's velocity. OnEnable sets the starting course from
 * moveType each time the shot is enabled; Update then turns a homing shot, adds the sideways
 * weave, or leaves the body alone. The course and the weave are stored apart and summed afresh on
 * each update, so the weave never builds up in the course itself.
 */
#include "game/enemies/BossSkillProjectile.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/enemies/ExtensionMethods.h"
#include "game/run/GameController.h"

namespace GameScripts {

namespace {
// The weave's half-sine uses this rounded value of pi, which sets how far each swing reaches.
constexpr float kWeavePi = 3.14f;

// A quarter turn: flying left, (-1, 0), gives (0, 1), so a positive swing pushes such a shot
// upwards.
engine::Vec2 Clockwise(engine::Vec2 d) { return engine::Vec2{d.y, -d.x}.Normalized(); }
}  // namespace

void BossSkillProjectile::Awake() { _body = GetComponent<engine::Rigidbody2D>(); }

void BossSkillProjectile::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Transform* rig = cam ? cam->transform().parent() : nullptr) transform().SetParent(rig, true);
    if (GameController::instance) target = GameController::instance->hero();
}

// True means there was a controller to ask, not that a hero was found; with an empty handle
// AimDirection falls back to straight left.
bool BossSkillProjectile::FindTarget() {
    if (target) return true;
    if (!GameController::instance) return false;
    target = GameController::instance->hero();
    return true;
}

engine::Vec2 BossSkillProjectile::AimDirection() const {
    const engine::GameObject* hero = target.get();
    if (!hero) return {-1, 0};
    return (hero->transform().position() + engine::Vec2{0, kAimHeight} - transform().position()).Normalized();
}

void BossSkillProjectile::OnEnable() {
    if (!FindTarget()) return;
    // This is in seconds, not a share of pingPongDuration: with a duration of 0.5, a draw of 0.8
    // changes sides on the first weave.
    _pingPongProgress = engine::Random::Range(0.f, 1.f);
    switch (moveType) {
    case MoveType::None:
        return;
    case MoveType::Straight:
        _currentVelocity = {-startSpeed, 0};
        _pingPongMoveDirection = {0, 1};
        break;
    case MoveType::StraightTarget:
        _currentDirection = AimDirection();
        _currentVelocity = _currentDirection * startSpeed;
        _pingPongMoveDirection = Clockwise(_currentDirection);
        break;
    // No weave direction is set here, because Update takes it from the turning heading on every
    // frame.
    case MoveType::AutoTarget:
        _currentDirection = AimDirection();
        _currentVelocity = _currentDirection * startSpeed;
        break;
    }
    SetVelocity(_currentVelocity);
    if (engine::Rigidbody2D* b = body()) b->SetAngularVelocity(angularVelocity);
}

void BossSkillProjectile::Update() {
    if (pingPongMove) Weave(engine::Time::deltaTime);
    if (moveType == MoveType::AutoTarget) {
        Home();
        if (!pingPongMove) return SetVelocity(_currentVelocity);
        // This has to come after Home, so that the weave stays square to the heading just turned.
        _pingPongMoveDirection = Clockwise(_currentDirection);
    } else if (!pingPongMove) {
        // A shot that neither homes nor weaves flies on with the velocity OnEnable gave the body.
        return;
    }
    _currentPingPongVelocity = _pingPongMoveDirection * _currentPingPongSpeed;
    SetVelocity(_currentVelocity + _currentPingPongVelocity);
}

void BossSkillProjectile::Weave(float dt) {
    _pingPongProgress += dt;
    if (_pingPongProgress >= pingPongDuration) {
        _pingPongDirect = -_pingPongDirect;
        _pingPongProgress = 0;
    }
    // The speed follows half a sine wave, near 0 at both ends, so changing sides causes no jolt.
    // With pingPongSpeed 2 and a duration of 1, it peaks at about 2 when the progress is 0.5.
    _currentPingPongSpeed = pingPongSpeed * static_cast<float>(_pingPongDirect) *
                            std::sin(_pingPongProgress * kWeavePi / pingPongDuration);
}

void BossSkillProjectile::Home() {
    const engine::GameObject* hero = target.get();
    // Homing lasts only while the shot is to the right of the hero. Once level or past him, or
    // with no hero, it turns towards straight left at the same limited rate.
    const bool ahead = hero && transform().position().x > hero->transform().position().x;
    _newDirection = ahead ? AimDirection() : engine::Vec2{-1, 0};
    _currentDirection = ExtensionMethods::RotateTo(_currentDirection, _newDirection, anglePerSecond);
    _currentVelocity = _currentDirection * startSpeed;
}

void BossSkillProjectile::OnTriggerEnter2D(engine::Collider2D&) { SpawnContactEffect(); }

void BossSkillProjectile::SpawnContactEffect() const {
    if (poolKeyColEfx == CustomPool::PoolKey::None) return;
    if (CustomPool::PoolObjectManager* pool = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolEfx))
        pool->Spawn(poolKeyColEfx, transform().position(), true);
}

// Both copies are flipped: a plain shot gets no further velocity from Update, so the body must
// change here, while a weaving straight shot is rebuilt from _currentVelocity on each frame.
void BossSkillProjectile::InverseSpeed() {
    _currentVelocity.x = -_currentVelocity.x;
    if (engine::Rigidbody2D* b = body()) {
        engine::Vec2 v = b->velocity();
        b->SetVelocity({-v.x, v.y});
    }
}

void BossSkillProjectile::SetVelocity(engine::Vec2 v) const {
    if (engine::Rigidbody2D* b = body()) b->SetVelocity(v);
}

}  // namespace GameScripts
