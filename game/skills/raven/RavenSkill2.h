#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/DamageMessage.h"

namespace GameScripts {

// Raven's ghost ship: sails in beside him, doubles the run's speed while it sails, rams every enemy in its
// way once, then races off ahead; the speed drops back when it has left the view. It touches enemies only:
// it picks nothing up, takes no hits and opens no portal.
class RavenSkill2 : public DamageMessage {
public:
    enum class ShipState : int { Spawn = 0, Move = 1, Despawn = 2 };

    static constexpr float kSailSpeedFactor = 2;    // of the game speed, for the ship and the run
    static constexpr float kRewindStep = 1.f / 60;  // a hidden ship waits one step into its entrance

    RavenSkill2() { _wantsUpdate = true; }

    float totalDuration = 0;  // the skill's level duration
    float addtionalSpawnVelocity = 3;
    float despawnVelocity = 30;
    float spawnTime = 0.5f;
    float cullOffsetX = 10;  // beyond the camera's x; the view's half-width is added at start
    engine::Handle<engine::anim::SkeletonAnimation> skeletonAnimation;
    std::string appearAnim = "appear";
    std::string moveAnim = "move";
    engine::Handle<engine::ParticleSystem> ptcsEfxSpawn;
    engine::Handle<engine::ParticleSystem> ptcsEfxMoveDust;
    engine::Handle<engine::Rigidbody2D> m_Body;
    engine::Handle<engine::GameObject> currentEnemyDamaged;  // the last enemy rammed

    ShipState currentState() const { return _currentState; }
    bool isShown() const;

    // Places the ship at `position`, shows it and starts its entrance.
    void Show(engine::Vec2 position);
    // Hidden at once, its animation back at the entrance pose; no speed message.
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void currentState(ShipState state);
    void OnEnterState(ShipState state);
    void SetVelocity(float x);
    bool PastTheView() const;
    void RewindAnimation();

    ShipState _currentState = ShipState::Despawn;
    float _spawnTime = 0;
    float _moveTime = 0;
    bool _isStarted = false;
};

}  // namespace GameScripts
