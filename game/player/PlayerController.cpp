/*
 * Layers the hero's input, animations, sounds and rebirth over the shared runner state machine.
 * State changes arrive through the OnEnterState override, which must call the base version because
 * that is where the current state is stored. Game-state messages reset him or lock ground jumps,
 * while a rebirth message plays an animation whose completion resets him and then tells the rest
 * of the game.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/MessageManager.h"
#include "game/player/InputController.h"
#include "game/run/GameController.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

PlayerController* PlayerController::OfRun() {
    const GameController* run = GameController::instance.get();
    engine::GameObject* hero = run ? run->hero() : nullptr;
    return hero ? hero->GetComponentInChildren<PlayerController>(true) : nullptr;
}

void PlayerController::Awake() {
    RunnerMotion::Awake();
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &PlayerController::OnGameStateChange));
    _onRebornPlayer = MessageManager::Subscribe(MessageName::RebornPlayer,
                                                Callback<>(this, &PlayerController::RebornPlayer));
}

void PlayerController::OnDestroy() {
    // The listener's lambda captures this, so it must be gone before the controller is.
    StopListeningForRebirth();
    RunnerMotion::OnDestroy();
}

void PlayerController::ReadJumpRequest() {
    isJump = InputController::isTouchBegan;
}

void PlayerController::ConsumeJumpRequest() {
    // Both flags must go: ReadJumpRequest copies the touch flag again next frame, so a tap left
    // set there could turn one jump straight into a double jump.
    InputController::isTouchBegan = false;
    isJump = false;
}

std::string PlayerController::getBaseAttackAnimationName() const {
    if (baseAttackAnimationName.empty()) return {};
    const int pick = engine::Random::Range(0, static_cast<int>(baseAttackAnimationName.size()));
    return baseAttackAnimationName[static_cast<size_t>(pick)];
}

void PlayerController::OnEnterState(PlayerState state) {
    RunnerMotion::OnEnterState(state);
    if (state == PlayerState::Death) EnterDeath();
    else PlayMotionSound(playerSound.get(), state);
}

void PlayerController::EnterDeath() {
    ClearAnimationTracks();
    if (!deathAnimationName.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(deathAnimationName.size()));
        PlayAnimation(kMotionTrack, deathAnimationName[static_cast<size_t>(pick)], false);
    }
    // With a _bulletTimeOnDeath of 2, the countdown starts at 0.7 and loses 0.35 per real second,
    // so it ends after 2. StepDeath then restores the scale.
    engine::Time::timeScale = kDeathTimeScale;
    // Scaled time, so the slow motion lasts _bulletTimeOnDeath real seconds.
    _currentBulletTime = _bulletTimeOnDeath * kDeathTimeScale;
}

void PlayerController::ResetValue() {
    ResetMotion();
    // Called directly because currentState ignores a change to the same state, and a hero already
    // falling must be set up again too. The fall animation it starts is replaced below.
    OnEnterState(PlayerState::Fall);
    ClearAnimationTracks();
    // The hero drops in spinning.
    PlayAnimation(kMotionTrack, doubleJumpAnimationName, true);
}

void PlayerController::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart: _isStageCleared = false; break;
        case GameState::GameRestart:
            _isStageCleared = false;
            ResetValue();
            break;
        case GameState::ComeInPortal:
            _isStageCleared = false;
            isCanControlMove = true;
            currentState(PlayerState::Fall);
            // Played after the state change so that the spin replaces the fall animation; it also
            // starts when he was falling already.
            PlayAnimation(kMotionTrack, doubleJumpAnimationName, true);
            break;
        case GameState::ClearStage:
            // The hero runs on into the portal without jumping from the ground.
            isCanControlMove = false;
            _isStageCleared = true;
            break;
        default: break;
    }
}

void PlayerController::RebornPlayer() {
    auto* anim = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr;
    if (!anim) {
        // Nothing to wait for: without a rig the rebirth would never end.
        engine::Log::Warning("PlayerController on {}: no skeleton, reborn at once", gameObject()->name());
        FinishRebirth();
        return;
    }
    // At most one listener is held, even if the message comes again during a rebirth. The name
    // check keeps other completed animations from ending it.
    if (_rebornListener == 0)
        _rebornListener = anim->AddCompleteListener([this](engine::anim::TrackEntry& entry) {
            if (entry.AnimationName() == rebornAnimationName) FinishRebirth();
        });
    PlayAnimation(kMotionTrack, rebornAnimationName, false);
}

void PlayerController::FinishRebirth() {
    StopListeningForRebirth();
    // Reset first, so that whoever receives PlayerReborn finds the hero's motion already at its
    // starting values.
    ResetValue();
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerReborn);
}

void PlayerController::StopListeningForRebirth() {
    if (_rebornListener == 0) return;
    if (auto* anim = skeletonAnimation ? skeletonAnimation->AnimationState() : nullptr)
        anim->RemoveListener(_rebornListener);
    _rebornListener = 0;
}

}  // namespace GameScripts
