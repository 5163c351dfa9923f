#pragma once

namespace GameScripts {

// How fast a boss moves, in units per second: at the hero for a melee blow (world space), back to an
// idle point, flying in, and drifting after its death.
struct BossSpeed {
    float forward = 6;
    float backward = 3;
    float appear = 4;
    float gonnaDie = 1.5f;
};

}  // namespace GameScripts
