#pragma once
#include <box2d/b2_polygon_shape.h>

#include <cstdint>

#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

// Sweeps a box through the world: the broad phase gives the fixtures near the swept area, b2ShapeCast finds
// when the box first meets each of them, and the earliest meeting is the hit.
class BoxCastQuery {
public:
    BoxCastQuery(const b2World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                 QueryFilter filter);
    RaycastHit2D Run();

    bool QueryCallback(int32_t proxyId);

private:
    const b2World& _world;
    QueryFilter _filter;
    Vec2 _origin, _direction;
    float _length;
    b2PolygonShape _box;
    b2Transform _start;
    RaycastHit2D _best;
};

}  // namespace engine
