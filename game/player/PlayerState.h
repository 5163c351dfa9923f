#pragma once

namespace GameScripts {

// Motion states of the hero.
enum class PlayerState : int { Run = 0, Jump = 1, DoubleJump = 2, Fall = 3, Death = 4 };

}  // namespace GameScripts
