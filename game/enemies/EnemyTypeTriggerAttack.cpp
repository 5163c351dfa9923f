/*
 * Runs an enemy's cycle of idling, attacking and dying. Start takes the attack animation's length
 * and hooks its events to HandleEvent. Update counts down the rest, asks the subclass's FindTarget
 * for the hero, enters Attacking on a sighting and returns to Idle once that length has passed.
 * Changes go through ChangeState, which runs the exit step before the enter step, and these steps
 * set the timers that Update counts down. Messages about the hero's death and rebirth hold and
 * release Update.
 */
#include "game/enemies/EnemyTypeTriggerAttack.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/MessageManager.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using State = EnemyTypeTriggerAttack::TriggerAttackEnemyState;

void EnemyTypeTriggerAttack::Awake() {
    NormalEnemy::Awake();
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::anim::SkeletonAnimation>();
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, Callback<GameState>(this, &EnemyTypeTriggerAttack::OnGameStateChange));
}

void EnemyTypeTriggerAttack::OnDestroy() {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    // The listener captures `this`, so it must leave the rig before the enemy is gone. An id of 0
    // means Start never added one.
    if (_eventListener && rig && rig->AnimationState()) rig->AnimationState()->RemoveListener(_eventListener);
}

void EnemyTypeTriggerAttack::OnEnable() {
    // The first enable comes straight from the template, already in its starting Idle.
    if (!isInit) {
        isInit = true;
        return;
    }
    // Later enables begin a new life, so the Death state or a rest left from the last one is
    // cleared.
    ResetValue();
}

void EnemyTypeTriggerAttack::Start() {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    engine::anim::AnimationState* state = rig ? rig->AnimationState() : nullptr;
    const engine::anim::Animation* attack = state ? state->Data().FindAnimation(attackAnimationName) : nullptr;
    if (!attack) {
        // Without its attack it could only stand there pretending; better to say so and stay still.
        engine::Log::Error("{}: no '{}' animation on its rig; it will not fight", gameObject()->name(),
                           attackAnimationName);
        SetEnabled(false);
        return;
    }
    _attackAnimDuration = attack->duration;
    _eventListener = state->AddEventListener(
        [this](engine::anim::TrackEntry& entry, const engine::anim::Event& e) { HandleEvent(entry, e); });
}

void EnemyTypeTriggerAttack::Update() {
    // The wait freezes the timers too: a rest with 0.4 s left still has 0.4 s left when the hero
    // is reborn.
    if (_isWaiting) return;
    const float dt = engine::Time::deltaTime;
    switch (_currentState) {
    case State::Idle:
        // The frame that uses up the rest still returns here, so the search begins one frame
        // later.
        if (_currentDelayAttack > 0) {
            _currentDelayAttack -= dt;
            return;
        }
        FindTarget();
        if (_isTargetingPlayer) ChangeState(State::Attacking);
        return;
    case State::Attacking:
        _currentAttackAnimDuration -= dt;
        if (_currentAttackAnimDuration <= 0) ChangeState(State::Idle);
        return;
    case State::Death:
        return;
    }
}

void EnemyTypeTriggerAttack::ChangeState(State state) {
    // Asking for the current state does nothing, so a reset while already Idle does not restart
    // the idle animation.
    if (state == _currentState) return;
    OnExitState(_currentState);
    _currentState = state;
    OnEnterState(state);
}

void EnemyTypeTriggerAttack::OnExitState(State state) {
    if (state == State::Attacking) _currentDelayAttack = delayAttack;
}

void EnemyTypeTriggerAttack::OnEnterState(State state) {
    switch (state) {
    case State::Idle:
        // FindTarget can return between its timed tests without touching this flag, so a sighting
        // kept from the last attack could start another one with the hero already gone.
        _isTargetingPlayer = false;
        PlayAnimation(idleAnimationName, true);
        return;
    case State::Attacking:
        PlayAnimation(attackAnimationName, false);
        _currentAttackAnimDuration = _attackAnimDuration;
        return;
    case State::Death:
        PlayAnimation(deathAnimationName, false);
        return;
    }
}

void EnemyTypeTriggerAttack::PlayAnimation(const std::string& animation, bool loop) const {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (rig && rig->AnimationState()) rig->AnimationState()->SetAnimation(0, animation, loop);
}

void EnemyTypeTriggerAttack::OnDeath() {
    NormalEnemy::OnDeath();
    ChangeState(State::Death);
}

void EnemyTypeTriggerAttack::ResetValue() {
    NormalEnemy::ResetValue();
    ChangeState(State::Idle);
    // After the change: leaving an attack would otherwise start a rest.
    _currentDelayAttack = 0;
    _isWaiting = false;
}

void EnemyTypeTriggerAttack::OnGameStateChange(GameState state) {
    // Other game states leave the wait as it is.
    if (state == GameState::PlayerDie) _isWaiting = true;
    else if (state == GameState::PlayerReborn) _isWaiting = false;
}

}  // namespace GameScripts
