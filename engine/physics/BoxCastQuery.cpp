/*
 * Finds the first fixture a moving box meets. Run hands the broad phase one box around the whole
 * sweep, and the broad phase calls QueryCallback for each entry it touches. The callback does the
 * exact tests and keeps the nearest result in _best, which Run returns.
 */
#include "engine/physics/BoxCastQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/ShapeFactory.h"

namespace engine {

BoxCastQuery::BoxCastQuery(const b2World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction,
                           float distance, QueryFilter filter)
    : _world(world),
      _filter(filter),
      _origin(origin),
      _direction(direction.Normalized()),
      _length(std::max(0.f, distance)),
      _start(ToB2Transform(origin, angle)) {
    ShapeFactory::MakeQueryBox(size, _box);
}

RaycastHit2D BoxCastQuery::Run() {
    _best = {};
    // Without a direction there is no hit, even if the box overlaps something where it stands.
    if (_direction == Vec2{}) return _best;
    b2AABB swept, end;
    _box.ComputeAABB(&swept, _start, 0);
    b2Transform last = _start;
    last.p += ToB2(_direction * _length);
    _box.ComputeAABB(&end, last, 0);
    // The box moves straight without turning, so the bounds of its two end positions together
    // cover everything between.
    swept.Combine(end);
    BroadPhaseOf(_world).Query(this, swept);
    return _best;
}

bool BoxCastQuery::QueryCallback(int32_t proxyId) {
    const auto* proxy = ProxyOf(_world, proxyId);
    const b2Fixture* fixture = proxy->fixture;
    // Returning true keeps the query going; a rejected fixture must not stop the search.
    if (!_filter.Accepts(fixture)) return true;
    const b2Transform& where = fixture->GetBody()->GetTransform();
    // These values stand when the box already overlaps the fixture at its start: fraction and
    // distance 0, with the normal facing back along the sweep.
    RaycastHit2D hit{ColliderOf(fixture), _origin, -_direction, _origin, 0, 0};
    if (!b2TestOverlap(&_box, 0, fixture->GetShape(), proxy->childIndex, _start, where)) {
        if (_length <= 0) return true;
        b2ShapeCastInput input;
        input.proxyA.Set(fixture->GetShape(), proxy->childIndex);
        input.transformA = where;
        input.proxyB.Set(&_box, 0);
        input.transformB = _start;
        input.translationB = ToB2(_direction * _length);
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) return true;
        hit.fraction = output.lambda;
        // Lambda is the part of the sweep covered before contact: 0.25 of a length of 8 gives a
        // distance of 2.
        hit.distance = output.lambda * _length;
        hit.point = FromB2(output.point);
        hit.normal = FromB2(output.normal);
        hit.centroid = _origin + _direction * hit.distance;
    }
    // On equal fractions the fixture reported first stays.
    if (!_best || hit.fraction < _best.fraction) _best = hit;
    return true;
}

}  // namespace engine
