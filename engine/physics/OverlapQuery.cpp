/*
 * Runs one overlap query: the shape's box goes to the broad phase, which calls QueryCallback for
 * each candidate, and those that pass the filter and the exact test are written out. Results go
 * either to a fixed span or to a growing vector, and `_grow` being null selects the span.
 */
#include "engine/physics/OverlapQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace engine {

// World and shape are kept by reference, so both must outlive the query.
OverlapQuery::OverlapQuery(const b2World& world, const b2Shape& shape, const b2Transform& where,
                           QueryFilter filter)
    : _world(world), _shape(shape), _where(where), _filter(filter) {}

int OverlapQuery::Collect(std::span<Collider2D*> out) {
    _fixed = out;
    _grow = nullptr;
    Run();
    return static_cast<int>(_count);
}

void OverlapQuery::Collect(std::vector<Collider2D*>& out) {
    out.clear();
    _grow = &out;
    Run();
}

void OverlapQuery::Run() {
    _count = 0;
    // The callback writes before it checks for room, so an empty span must never reach it.
    if (!_grow && _fixed.empty()) return;
    b2AABB box;
    _shape.ComputeAABB(&box, _where, 0);
    BroadPhaseOf(_world).Query(this, box);
}

bool OverlapQuery::Has(const Collider2D* c) const {
    if (_grow) return std::find(_grow->begin(), _grow->end(), c) != _grow->end();
    return std::find(_fixed.begin(), _fixed.begin() + static_cast<std::ptrdiff_t>(_count), c) !=
           _fixed.begin() + static_cast<std::ptrdiff_t>(_count);
}

bool OverlapQuery::QueryCallback(int32_t proxyId) {
    const auto* proxy = ProxyOf(_world, proxyId);
    const b2Fixture* fixture = proxy->fixture;
    if (!_filter.Accepts(fixture)) return true;
    Collider2D* collider = ColliderOf(fixture);
    // A collider can own several fixtures or chain parts; one already found skips the costlier
    // shape test.
    if (Has(collider)) return true;
    if (!b2TestOverlap(&_shape, 0, fixture->GetShape(), proxy->childIndex, _where,
                       fixture->GetBody()->GetTransform()))
        return true;
    if (_grow) {
        _grow->push_back(collider);
        return true;
    }
    _fixed[_count++] = collider;
    // Returning false ends the broad phase walk as soon as the last slot is filled.
    return _count < _fixed.size();
}

}  // namespace engine
