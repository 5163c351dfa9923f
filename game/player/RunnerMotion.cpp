/*
 * Drives a running character through a state machine shared by the state enums instantiated at the
 * end. Each frame StateLogic updates speed, input and ground contact, derives the velocity and
 * lets the current state's step choose a transition; Run then moves the transform. Transitions go
 * through currentState, which runs the exit and enter hooks, and the enter hook stores the new
 * state and starts its animation, effects and jump velocity.
 */
#include "game/player/RunnerMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/audio/PlayerSound.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/progress/QuestManager.h"
#include "game/player/RunSpeed.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

template <typename TState>
void RunnerMotion<TState>::Awake() {
    if (!m_Body) m_Body = GetComponent<engine::Rigidbody2D>();
    _onGameSpeedChange = MessageManager::Subscribe(MessageName::GameSpeedChange,
                                                   Callback<float, bool>(this, &RunnerMotion::OnGameSpeedChange));
}

template <typename TState>
void RunnerMotion<TState>::Start() {
    ResetValue();
}

template <typename TState>
void RunnerMotion<TState>::Update() {
    StateLogic();
    if (isAutoMove) Run();
}

template <typename TState>
void RunnerMotion<TState>::Run() {
    const float dt = engine::Time::deltaTime;
    engine::Vec2 move = _currentVelocity * dt;
    // Within one physics step the contacts catch a landing. A longer frame (a stall on a slow device) could carry
    // the body through the ground in one move, to fall out of the world: it stops on the ground instead.
    if (move.y < 0 && dt > engine::Time::fixedDeltaTime) move.y = -GroundWithin(-move.y);
    transform().Translate(move);
}

template <typename TState>
float RunnerMotion<TState>::GroundWithin(float drop) const {
    const auto below =
        engine::Physics2D::BoxCast(transform().position(), kGroundProbeSize, 0, {0, -1}, drop, groundLayerMask);
    return below ? below.distance : drop;
}

template <typename TState>
void RunnerMotion<TState>::currentState(TState state) {
    // Asking for the same state does nothing, so jumps and landing effects fire once per change.
    // Exit runs first, while _currentState still holds the old state.
    if (state == _currentState) return;
    OnExitState(_currentState);
    OnEnterState(state);
}

template <typename TState>
void RunnerMotion<TState>::Death() {
    currentState(TState::Death);
}

template <typename TState>
void RunnerMotion<TState>::ResetMotion() {
    isAutoMove = true;
    isCanControlMove = true;
    _currentBulletTime = 0;
    SetBodyVelocity({});
    _runSpeedScale = 1;
    // Equal speeds mark that no speed factor is active, which lets UpdateGameSpeed follow the
    // run's speed again.
    runSpeed = currentSpeed = originSpeed = GameConstant::startGameSpeed;
}

template <typename TState>
void RunnerMotion<TState>::StateLogic() {
    UpdateGameSpeed();
    ReadJumpRequest();
    ProbeGround();
    // Zero vertical speed on the ground keeps the translation from pushing the character into it.
    // This is computed before the step below, so a jump begun there shows here next frame at the
    // earliest.
    _currentVelocity = {currentSpeed, isOnGround ? 0.f : BodyVelocityY()};
    switch (_currentState) {
        case TState::Run: StepGrounded(); break;
        case TState::Jump: StepJump(); break;
        case TState::DoubleJump: StepRising(); break;
        case TState::Fall: StepFall(); break;
        case TState::Death: StepDeath(); break;
    }
}

template <typename TState>
void RunnerMotion<TState>::ProbeGround() {
    hit = engine::Physics2D::BoxCast(transform().position(), kGroundProbeSize, 0, {0, -1}, kGroundProbeDistance,
                                     groundLayerMask);
    isOnGround = static_cast<bool>(hit);
}

template <typename TState>
float RunnerMotion<TState>::BodyVelocityY() const {
    // Without a body this gives 0, which StepRising reads as the rise being over.
    return m_Body ? m_Body->velocity().y : 0.f;
}

template <typename TState>
void RunnerMotion<TState>::StepGrounded() {
    if (isJump) {
        // Consumed even when control is off, so the tap is dropped instead of firing once control
        // returns.
        ConsumeJumpRequest();
        if (CanControlMove()) currentState(TState::Jump);
    } else if (!isOnGround) {
        currentState(TState::Fall);
    }
}

template <typename TState>
void RunnerMotion<TState>::StepJump() {
    if (_isCanDoubleJump && isJump) {
        ConsumeJumpRequest();
        if (CanControlMove()) currentState(TState::DoubleJump);
    } else {
        StepRising();
    }
}

template <typename TState>
void RunnerMotion<TState>::StepRising() {
    // A request made on the way up stays pending: it becomes a jump once the character is back on the ground.
    if (BodyVelocityY() > 0) return;
    // Reached at the top of the arc, or earlier if something stops the rise.
    currentState(isOnGround ? TState::Run : TState::Fall);
}

template <typename TState>
void RunnerMotion<TState>::StepFall() {
    if (_isCanDoubleJump && isJump) {
        ConsumeJumpRequest();
        currentState(TState::DoubleJump);
    } else if (isOnGround) {
        currentState(TState::Run);
    }
}

template <typename TState>
void RunnerMotion<TState>::StepDeath() {
    // Zero means the slow motion is over or never began, so the ending below runs once per death.
    if (_currentBulletTime <= 0) return;
    _currentBulletTime -= engine::Time::deltaTime;
    if (_currentBulletTime > 0) return;
    engine::Time::timeScale = 1;
    isAutoMove = false;
    SetBodyVelocity({});
}

template <typename TState>
void RunnerMotion<TState>::OnEnterState(TState state) {
    _currentState = state;
    switch (state) {
        case TState::Run:
            SpawnEffect(CustomPool::PoolKey::Efx_Player_ColGround, kLandingEfxOffset);
            if (ptcDustRun) ptcDustRun->Play();
            // Landing grants the next double jump and entering DoubleJump spends it, so there is
            // one per landing.
            _isCanDoubleJump = true;
            if (CanAnimate())
                if (auto* entry = PlayAnimation(kMotionTrack, runAnimationName, true)) entry->timeScale = _runSpeedScale;
            break;
        case TState::Jump:
            if (CanAnimate()) PlayAnimation(kMotionTrack, jumpAnimationName, false);
            SetBodyVelocity({0, jumpVelocity});
            break;
        case TState::DoubleJump:
            _isCanDoubleJump = false;
            if (CanAnimate()) PlayAnimation(DoubleJumpTrack(), doubleJumpAnimationName, true);
            SpawnEffect(CustomPool::PoolKey::Efx_Player_DoubleJump, kDoubleJumpEfxOffset);
            // The velocity is replaced, not added to: falling at 5, the character still rises at
            // the full doubleJumpVelocity. The sideways part is 0 because Run supplies the forward
            // motion.
            SetBodyVelocity({0, doubleJumpVelocity});
            QuestManager::modifyPropertyValue(TrackingPropertyName::DoubleJumpCount, ModifyType::ADD, 1);
            break;
        case TState::Fall:
            if (CanAnimate()) PlayAnimation(kMotionTrack, fallAnimationName, false);
            break;
        case TState::Death: break;
    }
}

template <typename TState>
void RunnerMotion<TState>::OnExitState(TState state) {
    if (state == TState::Run) {
        if (ptcDustRun) ptcDustRun->Stop();
    } else if (state == TState::DoubleJump) {
        // The track the double jump was played on, so an owner with another layer is not left spinning.
        if (auto* anim = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr)
            anim->ClearTrack(DoubleJumpTrack());
    }
}

template <typename TState>
void RunnerMotion<TState>::UpdateGameSpeed() {
    const float gameSpeed = CurrentGameSpeed();
    // A factor in force makes currentSpeed differ from originSpeed, and the run's speed is then
    // not followed. Otherwise a run speed of 12 over a start speed of 10 gives an animation scale
    // of 1.2.
    if (currentSpeed != originSpeed || originSpeed == gameSpeed) return;
    currentSpeed = originSpeed = runSpeed = gameSpeed;
    _runSpeedScale = gameSpeed / GameConstant::startGameSpeed;
    ApplyRunAnimationScale();
}

template <typename TState>
void RunnerMotion<TState>::OnGameSpeedChange(float factor, bool baseSpeed) {
    // A base change moves runSpeed itself; other changes scale from it and leave it alone. At game
    // speed 10, (1.5, true) gives 15, then (2, false) gives 30 and (1, false) returns to 15.
    if (baseSpeed) {
        runSpeed = CurrentGameSpeed() * factor;
        currentSpeed = runSpeed;
    } else {
        currentSpeed = runSpeed * factor;
    }
    _runSpeedScale = currentSpeed / GameConstant::startGameSpeed;
    ApplyRunAnimationScale();
}

template <typename TState>
void RunnerMotion<TState>::ApplyRunAnimationScale() {
    // Other states keep their own pace; the stored scale is applied when Run is next entered.
    if (_currentState != TState::Run || !skeletonAnimation) return;
    if (auto* anim = skeletonAnimation->AnimationState())
        if (auto* entry = anim->GetCurrent(kMotionTrack)) entry->timeScale = _runSpeedScale;
}

template <typename TState>
engine::anim::TrackEntry* RunnerMotion<TState>::PlayAnimation(int track, const std::string& name, bool loop) {
    auto* anim = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr;
    return anim ? anim->SetAnimation(track, name, loop) : nullptr;
}

template <typename TState>
void RunnerMotion<TState>::ClearAnimationTracks() {
    if (auto* anim = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr) anim->ClearTracks();
}

template <typename TState>
void RunnerMotion<TState>::SetBodyVelocity(engine::Vec2 velocity) {
    if (m_Body) m_Body->SetVelocity(velocity);
}

template <typename TState>
void RunnerMotion<TState>::SpawnEffect(CustomPool::PoolKey key, engine::Vec2 offset) const {
    if (auto* pool = CustomPool::PoolManager::GetPool(CustomPool::PoolName::PoolAllScene))
        pool->Spawn(key, transform().position() + offset, true);
}

template <typename TState>
void RunnerMotion<TState>::PlayMotionSound(game::PlayerSound* sound, TState state) {
    if (!sound) return;
    // Fall and Death make no sound here; PlayerHealth plays the hero's death sound.
    if (state == TState::Run) {
        sound->PlayerGrounding();
        sound->PlayerRun();
    } else if (state == TState::Jump || state == TState::DoubleJump) {
        sound->PlayerJump();
    }
}

// The template bodies live in this .cpp, so each state enum needs its own line here or its users
// fail to link. The enum must have Run, Jump, DoubleJump, Fall and Death.
template class RunnerMotion<CharacterState>;
template class RunnerMotion<PlayerState>;

}  // namespace GameScripts
