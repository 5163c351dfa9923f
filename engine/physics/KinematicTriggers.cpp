#include "engine/physics/KinematicTriggers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <functional>

#include "engine/physics/B2Convert.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

bool FiltersAllow(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}
}  // namespace

KinematicTriggers::KinematicTriggers() {
    _current.reserve(256);
    _found.reserve(256);
}

void KinematicTriggers::Update(const b2World& world, const std::vector<b2Body*>& kinematicBodies,
                               ContactTracker& tracker) {
    _world = &world;
    _found.clear();
    for (const b2Body* body : kinematicBodies)
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) Probe(f, child);
    std::sort(_found.begin(), _found.end());
    _found.erase(std::unique(_found.begin(), _found.end()), _found.end());
    // Pairs in _found but not in _current began; pairs only in _current ended. Both lists are sorted.
    size_t i = 0, j = 0;
    while (i < _found.size() || j < _current.size()) {
        if (j == _current.size() || (i < _found.size() && _found[i] < _current[j])) {
            tracker.Add(_found[i].first, _found[i].second, {});
            ++i;
        } else if (i == _found.size() || _current[j] < _found[i]) {
            tracker.Remove(_current[j].first, _current[j].second);
            ++j;
        } else {
            ++i, ++j;
        }
    }
    std::swap(_current, _found);
}

void KinematicTriggers::Probe(const b2Fixture* fixture, int32_t child) {
    _probe = fixture;
    _probeChild = child;
    BroadPhaseOf(*_world).Query(this, fixture->GetAABB(child));
}

bool KinematicTriggers::QueryCallback(int32_t proxyId) {
    const auto* proxy = ProxyOf(*_world, proxyId);
    const b2Fixture* other = proxy->fixture;
    const b2Body* mine = _probe->GetBody();
    const b2Body* theirs = other->GetBody();
    if (theirs == mine || theirs->GetType() == b2_dynamicBody) return true;
    // Two kinematic bodies see each other from both sides; test the pair once.
    if (theirs->GetType() == b2_kinematicBody && std::less<const b2Body*>{}(theirs, mine)) return true;
    if (!_probe->IsSensor() && !other->IsSensor()) return true;
    if (!FiltersAllow(_probe->GetFilterData(), other->GetFilterData())) return true;
    if (!b2TestOverlap(_probe->GetShape(), _probeChild, other->GetShape(), proxy->childIndex,
                       mine->GetTransform(), theirs->GetTransform()))
        return true;
    Collider2D* a = ColliderOf(_probe);
    Collider2D* b = ColliderOf(other);
    if (std::less<Collider2D*>{}(b, a)) std::swap(a, b);
    _found.emplace_back(a, b);
    return true;
}

void KinematicTriggers::RemoveCollider(const Collider2D* collider) {
    std::erase_if(_current,
                  [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace engine
