#pragma once

namespace GameScripts {

// Picks a boss's next attack between two kinds at random, but never the same kind more than twice in a
// row: a kind used twice forces the other, and only the counter that forced it is cleared.
class BossAttackChooser {
public:
    static constexpr int kMaxInARow = 2;

    int firstCount = 0;   // kind 0 (type-A melee, Lilith's barrage)
    int secondCount = 0;  // kind 1 (type-A ranged, Lilith's single shot)

    // 0 or 1.
    int Choose();
};

}  // namespace GameScripts
