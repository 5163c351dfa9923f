#pragma once
#include <string>
#include <vector>

#include "game/core/ObjectPooling.h"

namespace game {

// Builds a stage's pool managers from content/stages/pools.json; `extraItems` (the coin groups) join PoolItem.
struct StagePools {
    static constexpr const char* kPath = "stages/pools.json";
    static void Build(std::vector<CustomPool::ObjectPooling> extraItems, const std::string& path = kPath);
};

}  // namespace game
