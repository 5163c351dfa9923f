#pragma once
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace GameScripts {

// Who Thor's lightning may strike: an enemy still out (not back in its pool), alive, not immune, and not a
// trap. The
// enemy layer's box search also finds traps and enemies in their death animation; a bolt spent on them
// would hit nothing.
class StrikeTargets {
public:
    static constexpr int kSearchRoom = 16;  // colliders looked at per search

    static bool IsStrikeable(const engine::GameObject* enemy);
    // Fills `out` with the first strikeable enemies in the box (centre, size, not rotated), in the order the
    // physics query gives them, none twice, skipping `except`; returns how many.
    static int Find(engine::Vec2 center, engine::Vec2 size, std::span<engine::GameObject*> out,
                    const engine::GameObject* except = nullptr);
};

}  // namespace GameScripts
