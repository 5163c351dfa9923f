/*
 * Casts one ray through the Box2D world and gathers either the closest hit or a distance-ordered
 * list with one entry per collider. Run tests the origin first through QueryCallback, then casts
 * the ray through ReportFixture; both write to _best or pass the hit to Offer. The two Collect
 * forms differ in what Storage returns: the caller's fixed buffer or a vector that grows.
 */
#include "engine/physics/RayQuery.h"

#include <box2d/b2_world.h>

#include <algorithm>

namespace engine {

RayQuery::RayQuery(const b2World& world, Vec2 origin, Vec2 direction, float distance, QueryFilter filter,
                   bool startInColliders)
    : _world(world),
      _origin(origin),
      _direction(direction.Normalized()),
      _length(std::max(0.f, distance)),
      _filter(filter),
      _startInColliders(startInColliders) {}

RaycastHit2D RayQuery::Closest() {
    _closestOnly = true;
    _best = {};
    Run();
    return _best;
}

int RayQuery::Collect(std::span<RaycastHit2D> out) {
    _fixed = out;
    _grow = nullptr;
    Run();
    return static_cast<int>(_count);
}

void RayQuery::Collect(std::vector<RaycastHit2D>& out) {
    out.clear();
    _grow = &out;
    Run();
    // Storage adds a slot before Offer decides, so a rejected hit can leave a blank entry at the
    // end; this trims it.
    out.resize(_count);
}

void RayQuery::Run() {
    _count = 0;
    if (_direction == Vec2{} || (!_closestOnly && !_grow && _fixed.empty())) return;
    if (_startInColliders) {
        b2AABB at;
        at.lowerBound = at.upperBound = ToB2(_origin);
        BroadPhaseOf(_world).Query(this, at);
        // A hit at distance 0 cannot be beaten, so the cast is skipped.
        if (_closestOnly && _best) return;
    }
    // Box2D needs a ray of non-zero length; with _length 0 only the origin test runs.
    if (_length > 0) _world.RayCast(this, ToB2(_origin), ToB2(_origin + _direction * _length));
}

bool RayQuery::QueryCallback(int32_t proxyId) {
    const auto* proxy = ProxyOf(_world, proxyId);
    const b2Fixture* fixture = proxy->fixture;
    // The broad phase compares enlarged boxes, so the exact shape is tested as well. Returning
    // true continues the query.
    if (!_filter.Accepts(fixture) || !fixture->TestPoint(ToB2(_origin))) return true;
    RaycastHit2D hit{ColliderOf(fixture), _origin, -_direction, _origin, 0, 0};
    if (_closestOnly) {
        _best = hit;
        return false;
    }
    Offer(hit);
    return true;
}

float RayQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    if (!_filter.Accepts(fixture)) return -1;  // ignore it and go on
    RaycastHit2D hit{ColliderOf(fixture), FromB2(point),      FromB2(normal),
                     FromB2(point),       fraction * _length, fraction};
    if (!_closestOnly) {
        Offer(hit);
        // 1 keeps the ray at full length so farther colliders are still reported, while returning
        // the fraction, as below, clips it to this hit.
        return 1;
    }
    if (!_best || fraction < _best.fraction) _best = hit;
    return fraction;
}

std::span<RaycastHit2D> RayQuery::Storage() {
    if (_grow && _grow->size() < _count + 1) _grow->resize(_count + 1);
    return _grow ? std::span<RaycastHit2D>(*_grow) : _fixed;
}

// Keeps the nearest hit per collider, in order, dropping the farthest when the buffer is full.
void RayQuery::Offer(const RaycastHit2D& hit) {
    std::span<RaycastHit2D> buf = Storage();
    auto at = [&](size_t i) { return buf.begin() + static_cast<std::ptrdiff_t>(i); };
    for (size_t i = 0; i < _count; ++i) {
        if (buf[i].collider != hit.collider) continue;
        // On a tie the earlier entry stays, so an origin hit at fraction 0 is not replaced.
        if (buf[i].fraction <= hit.fraction) return;
        std::move(at(i + 1), at(_count), at(i));
        --_count;
        break;
    }
    size_t pos = 0;
    while (pos < _count && buf[pos].fraction <= hit.fraction) ++pos;
    if (pos >= buf.size()) return;
    // With a full buffer of two holding fractions 0.2 and 0.6, a hit at 0.4 gets pos 1 and last 1:
    // nothing shifts, 0.6 is overwritten and the count stays 2.
    size_t last = std::min(_count, buf.size() - 1);
    std::move_backward(at(pos), at(last), at(last + 1));
    buf[pos] = hit;
    _count = last + 1;
}

}  // namespace engine
