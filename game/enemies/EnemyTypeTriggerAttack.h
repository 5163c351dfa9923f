#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/enemies/NormalEnemy.h"

namespace GameScripts {

// An enemy that stands idle until the hero comes into its reach, then plays its attack and rests for
// `delayAttack`. The attack itself happens on the attack animation's event. While the hero lies dead
// every such enemy waits: no reach tests and no state changes until he is reborn.
class EnemyTypeTriggerAttack : public NormalEnemy {
public:
    enum class TriggerAttackEnemyState { Idle = 0, Attacking = 1, Death = 2 };

    float delayAttack = 1;  // seconds of rest after an attack
    engine::Handle<engine::anim::SkeletonAnimation> skeletonAnimation;
    std::string attackAnimationName = "attack";
    std::string idleAnimationName = "idle";
    std::string deathAnimationName = "death";
    std::string eventAttack = "eventAttack";

    TriggerAttackEnemyState currentState() const { return _currentState; }
    bool isTargetingPlayer() const { return _isTargetingPlayer; }
    bool isWaiting() const { return _isWaiting; }
    float attackAnimDuration() const { return _attackAnimDuration; }

    void ChangeState(TriggerAttackEnemyState state);
    void OnDeath() override;
    // Also clears the rest and the wait, and goes back to Idle.
    void ResetValue() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void OnExitState(TriggerAttackEnemyState state);
    virtual void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e) = 0;
    // Sets `_isTargetingPlayer`.
    virtual void FindTarget() = 0;

    bool _isTargetingPlayer = false;

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnEnterState(TriggerAttackEnemyState state);
    void PlayAnimation(const std::string& animation, bool loop) const;
    void OnGameStateChange(GameState state);

    float _attackAnimDuration = 0;
    float _currentAttackAnimDuration = 0;
    float _currentDelayAttack = 0;
    bool isInit = false;
    bool _isWaiting = false;
    TriggerAttackEnemyState _currentState = TriggerAttackEnemyState::Idle;
    int _eventListener = 0;
};

}  // namespace GameScripts
