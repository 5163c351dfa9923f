#pragma once
#include <cstddef>
#include <vector>

#include "game/core/SkillName.h"

namespace GameScripts {

// What every action of a hero has: its name (also the key of its stored upgrade level) and its damage.
struct BaseSkillInfo {
    SkillName skillName = SkillName::RavenBaseAttack;
    int originDamage = 1;
    // Cache of the stored level; -1 until it is first read.
    int _upgradeNumber = -1;

    // The upgrade level does not change the damage.
    int damage() const { return originDamage; }
    // The stored upgrade level (0 when none is stored), read once and cached.
    int upgradeNumber();
    // Stores the level at once (flushed) and caches it.
    void upgradeNumber(int level);

protected:
    // Index of the entry of the current level in a table of `entries` (at least 1).
    size_t LevelIndex(size_t entries);
    // Index of the entry whose price buys the next level (the last entry at the last level).
    size_t NextLevelIndex(size_t entries);
    // Raises the level by one unless it is already at the table's last entry.
    void Upgrade(size_t entries);
    bool AtLastLevel(size_t entries) { return upgradeNumber() >= static_cast<int>(entries) - 1; }

    template <typename Entry>
    const Entry* CurrentEntry(const std::vector<Entry>& table) {
        return table.empty() ? nullptr : &table[LevelIndex(table.size())];
    }
    template <typename Entry>
    int NextPrice(const std::vector<Entry>& table) {
        return table.empty() ? 0 : table[NextLevelIndex(table.size())].price;
    }
};

}  // namespace GameScripts
