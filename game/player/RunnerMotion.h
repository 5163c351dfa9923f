#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PoolKey.h"
#include "game/core/Subscription.h"
#include "game/player/CharacterState.h"
#include "game/player/PlayerState.h"

namespace game {
class PlayerSound;
}

namespace GameScripts {

// The running model of the hero and of every character that runs like him: forward at the run speed without
// input, standing on ground found by a short box probe, one jump and one double jump per air time, then the
// fall. TState is the owner's own state enumeration (Run, Jump, DoubleJump, Fall, Death); owners differ only
// in the hooks below and in what they add on entering a state.
template <typename TState>
class RunnerMotion : public engine::Component {
public:
    static constexpr int kMotionTrack = 0;
    static constexpr int kDoubleJumpTrack = 5;
    static constexpr engine::Vec2 kGroundProbeSize{0.1f, 0.1f};
    static constexpr float kGroundProbeDistance = 0.15f;
    static constexpr engine::Vec2 kLandingEfxOffset{1.f, 0.f};
    static constexpr engine::Vec2 kDoubleJumpEfxOffset{0.8f, 0.75f};

    bool isOnGround = false;
    bool isAutoMove = true;
    bool isCanControlMove = true;
    // One pending jump request; the state logic consumes it.
    bool isJump = false;
    engine::Handle<engine::Rigidbody2D> m_Body;
    float currentSpeed = 5;
    float originSpeed = 5;  // the run speed last adopted; currentSpeed differs while a factor is applied
    float runSpeed = 5;     // what speed factors apply to
    engine::Handle<engine::ParticleSystem> ptcDustRun;
    engine::LayerMask groundLayerMask;
    float jumpVelocity = 0;
    float doubleJumpVelocity = 0;
    engine::Handle<engine::anim::SkeletonAnimation> skeletonAnimation;
    std::string runAnimationName = "Run";
    std::string jumpAnimationName = "Jump";
    std::string doubleJumpAnimationName = "DoubleJump";
    std::string fallAnimationName = "Fall";
    engine::RaycastHit2D hit;  // this frame's ground probe; its collider is only good until the frame ends

    // Whether a jump request may make a jump now.
    virtual bool CanControlMove() const { return isCanControlMove; }

    TState currentState() const { return _currentState; }
    // A different state exits the old one, then enters the new one; the same state does nothing.
    void currentState(TState state);
    void Death();

    virtual void OnEnterState(TState state);
    virtual void OnExitState(TState state);
    virtual void ResetValue() = 0;

    // Follows the run controller's speed while no speed factor is applied.
    void UpdateGameSpeed();
    void OnGameSpeedChange(float factor, bool baseSpeed);
    // The forward move, on top of what physics does with the body.
    void Run();
    // How far the body can drop, up to `drop`, before the ground below stops it.
    float GroundWithin(float drop) const;

    engine::Vec2 currentVelocity() const { return _currentVelocity; }
    bool isCanDoubleJump() const { return _isCanDoubleJump; }
    float runSpeedScale() const { return _runSpeedScale; }
    float currentBulletTime() const { return _currentBulletTime; }

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // Hooks of the owner.
    virtual void ReadJumpRequest() {}
    virtual void ConsumeJumpRequest() { isJump = false; }
    virtual bool CanAnimate() const { return true; }
    virtual int DoubleJumpTrack() const { return kDoubleJumpTrack; }

    // Flags, body and speeds back to the start of a run.
    void ResetMotion();
    void StateLogic();
    engine::anim::TrackEntry* PlayAnimation(int track, const std::string& name, bool loop);
    void ClearAnimationTracks();
    void SetBodyVelocity(engine::Vec2 velocity);
    // Landing and run loop on Run, the jump sound on both jumps.
    static void PlayMotionSound(game::PlayerSound* sound, TState state);

    float _bulletTimeOnDeath = 2;
    float _currentBulletTime = 0;
    float _runSpeedScale = 1;
    engine::Vec2 _currentVelocity{};
    bool _isCanDoubleJump = false;
    TState _currentState = TState::Fall;

private:
    CustomMessage::Subscription _onGameSpeedChange;
    void ProbeGround();
    float BodyVelocityY() const;
    void StepGrounded();
    void StepJump();
    void StepRising();
    void StepFall();
    void StepDeath();
    void ApplyRunAnimationScale();
    void SpawnEffect(CustomPool::PoolKey key, engine::Vec2 offset) const;
};

extern template class RunnerMotion<CharacterState>;
extern template class RunnerMotion<PlayerState>;

}  // namespace GameScripts
