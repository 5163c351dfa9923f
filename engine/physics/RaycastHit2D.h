#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// One hit of a ray or shape cast; reads as false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;     // where the surface was hit
    Vec2 normal;    // surface normal at the hit, facing the caster
    Vec2 centroid;  // where the cast shape's centre was at the hit (the point itself for rays)
    float distance = 0;
    float fraction = 0;  // distance over the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
