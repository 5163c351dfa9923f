#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace CustomPool {

// Names under which pool managers register.
enum class PoolName : int {
    None = 0,
    PoolInThisSceneOnly = 1,
    PoolTile = 2,
    PoolItem = 3,
    PoolEnemy = 4,
    PoolEfx = 5,
    PoolAllScene = 6,
};

std::string ToString(PoolName name);
// The name spelled as in ToString; empty for unknown text (authored data).
std::optional<PoolName> PoolNameFromString(std::string_view text);

}  // namespace CustomPool
