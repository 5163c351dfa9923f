#pragma once
#include "game/player/CharacterState.h"
#include "game/player/RunnerMotion.h"

namespace GameScripts {

// A character that runs along the stage like the hero (an ally or a summoned runner); its owner sets isJump.
class BaseCharacterController : public RunnerMotion<::GameScripts::CharacterState> {
public:
    using CharacterState = ::GameScripts::CharacterState;

    // When false the owner animates the skeleton itself and state changes leave it alone.
    bool isCanControlAnimation = true;
    int doubleJumpAnimLayer = kDoubleJumpTrack;

    void ResetValue() override;

protected:
    bool CanAnimate() const override { return isCanControlAnimation; }
    int DoubleJumpTrack() const override { return doubleJumpAnimLayer; }
};

}  // namespace GameScripts
