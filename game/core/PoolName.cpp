/*
 * Converts manager names to text and back by position in one table.
 */
#include "game/core/PoolName.h"

#include <array>

namespace CustomPool {

namespace {
// Must stay in the order of the enum's values: PoolItem is 3 and sits at index 3.
constexpr std::array<std::string_view, 7> kPoolNames{
    "None", "PoolInThisSceneOnly", "PoolTile", "PoolItem", "PoolEnemy", "PoolEfx", "PoolAllScene"};
}

// Out-of-range values give their number as text, such as "9".
std::string ToString(PoolName name) {
    auto i = static_cast<int>(name);
    if (i < 0 || i >= static_cast<int>(kPoolNames.size())) return std::to_string(i);
    return std::string(kPoolNames[i]);
}

std::optional<PoolName> PoolNameFromString(std::string_view text) {
    for (size_t i = 0; i < kPoolNames.size(); ++i)
        if (kPoolNames[i] == text) return static_cast<PoolName>(i);
    return std::nullopt;
}

}  // namespace CustomPool
