/*
 * Picks 0 or 1 at random until one kind's count reaches kMaxInARow, then resets that count and
 * picks the other kind.
 */
#include "game/enemies/BossAttackChooser.h"

#include "engine/core/Random.h"

namespace GameScripts {

int BossAttackChooser::Choose() {
    int kind;
    if (firstCount >= kMaxInARow) {
        firstCount = 0;
        kind = 1;
    } else if (secondCount >= kMaxInARow) {
        secondCount = 0;
        kind = 0;
    } else {
        kind = engine::Random::Range(0, 2);  // {0, 1}: the upper end is left out
    }
    ++(kind == 0 ? firstCount : secondCount);
    return kind;
}

}  // namespace GameScripts
