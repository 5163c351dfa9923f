#pragma once

namespace GameScripts {

// The hero's timed status effects.
enum class PlayerEffectType : int { Magnet = 0, ProtectBySkill = 1, ProtectByItem = 2 };

}  // namespace GameScripts
