/*
 * Lets the base class enter the state first, then plays that state's sound.
 */
#include "game/player/CharacterController.h"

namespace GameScripts {

void CharacterController::OnEnterState(CharacterState state) {
    BaseCharacterController::OnEnterState(state);
    PlayMotionSound(playerSound.get(), state);
}

}  // namespace GameScripts
