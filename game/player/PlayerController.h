#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/audio/PlayerSound.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/player/PlayerState.h"
#include "game/player/RunnerMotion.h"
#include "game/run/RunningHero.h"

namespace GameScripts {

// The hero in a run: runs forward, turns taps into jumps and double jumps, slows the game down when he dies,
// plays the rebirth and announces it, and follows the stage transitions.
class PlayerController : public RunnerMotion<::GameScripts::PlayerState>, public RunningHero {
public:
    using PlayerState = ::GameScripts::PlayerState;
    // The game's time scale while the hero's death plays out.
    static constexpr float kDeathTimeScale = 0.35f;

    engine::Handle<game::PlayerSound> playerSound;
    std::vector<std::string> baseAttackAnimationName;
    std::vector<std::string> deathAnimationName;
    std::string rebornAnimationName = "reborn";

    // The controller of the hero the run controller built; null when no run is on or his template has none.
    static PlayerController* OfRun();

    float RunningSpeed() const override { return currentSpeed; }

    // One of the base-attack animations, uniformly at random; empty when there are none.
    std::string getBaseAttackAnimationName() const;

    // Off from the stage's clear until the next stage begins, whatever a skill or a rebirth says: a jump
    // could carry him over the portal.
    bool CanControlMove() const override { return isCanControlMove && !_isStageCleared; }
    bool isStageCleared() const { return _isStageCleared; }

    void OnEnterState(PlayerState state) override;
    void ResetValue() override;
    void OnGameStateChange(GameState state);
    // Plays the rebirth; its completion resets the hero and broadcasts PlayerReborn.
    void RebornPlayer();

    void Awake() override;
    void OnDestroy() override;

protected:
    void ReadJumpRequest() override;
    void ConsumeJumpRequest() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    CustomMessage::Subscription _onRebornPlayer;
    void EnterDeath();
    void FinishRebirth();
    void StopListeningForRebirth();

    int _rebornListener = 0;
    bool _isStageCleared = false;
};

}  // namespace GameScripts
