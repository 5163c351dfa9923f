#pragma once
#include <string>
#include <vector>

#include "game/core/ObjectPooling.h"

namespace game {

// Builds a stage's pool managers from content/stages/pools.json; `extraItems` (the coin groups) join PoolItem.
// The collect effect's pool starts with at least `collectEffects` copies: a magnet pulls a whole coin group
// in within one effect's life, so the stage's largest group says how many can be out at once.
struct StagePools {
    static constexpr const char* kPath = "stages/pools.json";
    static void Build(std::vector<CustomPool::ObjectPooling> extraItems, int collectEffects = 0,
                      const std::string& path = kPath);
};

}  // namespace game
