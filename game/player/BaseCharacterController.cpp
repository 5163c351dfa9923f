#include "game/player/BaseCharacterController.h"

namespace GameScripts {

void BaseCharacterController::ResetValue() {
    isCanControlAnimation = true;
    ResetMotion();
    ClearAnimationTracks();
    // Straight into the fall: the old state is not exited.
    OnEnterState(CharacterState::Fall);
}

}  // namespace GameScripts
