#pragma once
#include <box2d/b2_fixture.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// Which fixtures a query sees: those on a layer in the mask, triggers only when queries hit triggers.
struct QueryFilter {
    LayerMask mask;
    bool hitTriggers = true;

    bool Accepts(const b2Fixture* fixture) const {
        if (fixture->IsSensor() && !hitTriggers) return false;
        return mask.Contains(ColliderOf(fixture)->physicsLayer());
    }
};

}  // namespace engine
