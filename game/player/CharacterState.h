#pragma once

namespace GameScripts {

// Motion states of a running character other than the hero (allies, summoned runners).
enum class CharacterState : int { Run = 0, Jump = 1, DoubleJump = 2, Fall = 3, Death = 4 };

}  // namespace GameScripts
