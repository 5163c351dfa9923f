#pragma once
#include "engine/core/Math.h"

namespace GameScripts {

struct ExtensionMethods {
    // Turns the unit direction `start` towards the unit direction `end` by at most `angleSensitivity`
    // degrees, and returns the new unit direction.
    static engine::Vec2 RotateTo(engine::Vec2 start, engine::Vec2 end, float angleSensitivity);
};

}  // namespace GameScripts
