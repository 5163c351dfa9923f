#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PoolKey.h"

namespace GameScripts {

// A boss shot: flies straight left, straight at the hero, or homes in on him, optionally weaving from
// side to side, spinning as it goes. It rides with the camera rig, so the running view does not leave it
// behind.
class BossSkillProjectile : public engine::Component {
public:
    enum class MoveType { None = 0, Straight = 1, StraightTarget = 2, AutoTarget = 3 };
    static constexpr float kAimHeight = 1;  // above the hero's feet

    float startSpeed = 0;
    float angularVelocity = 200;  // degrees per second
    bool pingPongMove = false;
    float pingPongSpeed = 0;
    float pingPongDuration = 1;  // seconds per swing
    MoveType moveType = MoveType::None;
    CustomPool::PoolKey poolKeyColEfx = CustomPool::PoolKey::None;  // from PoolEfx on contact
    float anglePerSecond = 5;  // the most a homing shot turns per frame, in degrees
    engine::Handle<engine::GameObject> target;  // the hero

    engine::Vec2 currentVelocity() const { return _currentVelocity; }
    engine::Vec2 currentDirection() const { return _currentDirection; }
    // Reverses the horizontal part of the flight.
    void InverseSpeed();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    engine::Rigidbody2D* body() const { return _body.get(); }
    void SpawnContactEffect() const;

    engine::Vec2 _currentVelocity{};

private:
    bool FindTarget();
    engine::Vec2 AimDirection() const;
    void Weave(float dt);
    void Home();
    void SetVelocity(engine::Vec2 v) const;

    engine::Handle<engine::Rigidbody2D> _body;
    engine::Vec2 _currentDirection{};
    engine::Vec2 _newDirection{};
    engine::Vec2 _pingPongMoveDirection{};
    float _currentPingPongSpeed = 0;
    int _pingPongDirect = 1;
    float _pingPongProgress = 0;
    engine::Vec2 _currentPingPongVelocity{};
};

}  // namespace GameScripts
