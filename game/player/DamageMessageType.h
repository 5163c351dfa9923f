#pragma once

namespace GameScripts {

// Who a damage sender hurts.
enum class DamageMessageType : int { PlayerTakenDamage = 0, EnemyTakenDamage = 1 };

}  // namespace GameScripts
