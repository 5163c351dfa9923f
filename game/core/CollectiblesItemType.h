#pragma once

namespace GameScripts {

// What lies along the run for the hero to pick up.
enum class CollectiblesItemType : int { CoinItem = 0, HealthItem = 1, MagnetItem = 2, BigCoinItem = 3, ShieldItem = 4 };

}  // namespace GameScripts
