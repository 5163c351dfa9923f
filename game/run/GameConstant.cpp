/*
 * Supplies the run's rebirth and health-upgrade prices and its clock text, each worked out from
 * the argument and fixed values alone.
 */
#include "game/run/GameConstant.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace GameScripts {

namespace {
template <size_t N>
int PriceAt(const std::array<int, N>& prices, int index) {
    // An index past either end takes the nearest entry, so an eleventh coin rebirth still costs
    // 5000.
    return prices[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}
}  // namespace

int GameConstant::RebornCoinPrice(int rebornByCoin) { return PriceAt(rebornCoin, rebornByCoin); }
int GameConstant::RebornSoulPrice(int rebornBySoul) { return PriceAt(rebornSoul, rebornBySoul); }

int GameConstant::GetCurrentPriceUpgradeHealth(int currentHealth) {
    if (currentHealth <= 9) return 3000;
    if (currentHealth < 20) return 5000;
    return 10000;
}

std::string GameConstant::ConvertTime(float timer) {
    // Rounded as a whole before it is split, so 59.6 s reads "01:00" rather than "00:60".
    if (!(timer > 0)) timer = 0;
    // 125.4 s becomes 125 and reads "02:05".
    auto total = static_cast<long long>(std::llround(static_cast<double>(timer)));
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

}  // namespace GameScripts
