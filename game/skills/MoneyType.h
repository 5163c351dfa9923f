#pragma once

namespace GameScripts {

// The two currencies of the menus; a hero's unlock price is in one of them.
enum class MoneyType : int { Coin = 0, Gem = 1 };

}  // namespace GameScripts
