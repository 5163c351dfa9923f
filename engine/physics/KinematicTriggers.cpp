#include "engine/physics/KinematicTriggers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <functional>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

bool FiltersAllow(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

bool Same(const b2Vec2& a, const b2Vec2& b) { return a.x == b.x && a.y == b.y; }

// Pairs in the tracker's order, so that they begin and end in the same order from launch to launch.
using ColliderPair = std::pair<Collider2D*, Collider2D*>;

bool PairBefore(const ColliderPair& a, const ColliderPair& b) {
    if (a.first != b.first) return ContactTracker::Before(a.first, b.first);
    return a.second != b.second && ContactTracker::Before(a.second, b.second);
}
}  // namespace

bool KinematicTriggers::Part::operator==(const Part& o) const {
    return fixture == o.fixture && child == o.child && collider == o.collider && shapeType == o.shapeType &&
           radius == o.radius && Same(box.lowerBound, o.box.lowerBound) &&
           Same(box.upperBound, o.box.upperBound) && Same(at.p, o.at.p) && at.q.s == o.at.q.s && at.q.c == o.at.q.c &&
           category == o.category && mask == o.mask && group == o.group && sensor == o.sensor &&
           kinematic == o.kinematic;
}

KinematicTriggers::KinematicTriggers() {
    _current.reserve(256);
    _found.reserve(256);
    _parts.reserve(1024);
    _lastParts.reserve(1024);
    _changed.reserve(256);
}

void KinematicTriggers::Update(const b2World& world, ContactTracker& tracker) {
    _world = &world;
    TakeParts(world);
    FindChanged();
    // Pairs of unchanged colliders stay as they were; every part of a changed collider is tested again.
    _found.clear();
    for (const Pair& p : _current)
        if (!Changed(p.first) && !Changed(p.second)) _found.push_back(p);
    if (!_changed.empty())
        for (const Part& part : _parts)
            if (Changed(part.collider)) Probe(part.fixture, part.child);
    std::sort(_found.begin(), _found.end(), PairBefore);
    _found.erase(std::unique(_found.begin(), _found.end()), _found.end());
    // Pairs in _found but not in _current began; pairs only in _current ended. Both lists are sorted.
    size_t i = 0, j = 0;
    while (i < _found.size() || j < _current.size()) {
        if (j == _current.size() || (i < _found.size() && PairBefore(_found[i], _current[j]))) {
            tracker.Add(_found[i].first, _found[i].second, {});
            ++i;
        } else if (i == _found.size() || PairBefore(_current[j], _found[i])) {
            tracker.Remove(_current[j].first, _current[j].second);
            ++j;
        } else {
            ++i, ++j;
        }
    }
    std::swap(_current, _found);
}

// Every part of every enabled body that is not dynamic, in fixture order.
void KinematicTriggers::TakeParts(const b2World& world) {
    std::swap(_parts, _lastParts);
    _parts.clear();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Filter& filter = f->GetFilterData();
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                _parts.push_back({f, child, ColliderOf(f), f->GetAABB(child), body->GetTransform(),
                                  static_cast<int>(f->GetType()), f->GetShape()->m_radius, filter.categoryBits,
                                  filter.maskBits, filter.groupIndex, f->IsSensor(),
                                  body->GetType() == b2_kinematicBody});
        }
    }
    std::sort(_parts.begin(), _parts.end(), Before);
}

bool KinematicTriggers::Before(const Part& a, const Part& b) {
    return std::less<const b2Fixture*>{}(a.fixture, b.fixture) || (a.fixture == b.fixture && a.child < b.child);
}

// Colliders with a part that is new, gone or different since the last step.
void KinematicTriggers::FindChanged() {
    _changed.clear();
    size_t i = 0, j = 0;
    while (i < _parts.size() || j < _lastParts.size()) {
        if (j == _lastParts.size() || (i < _parts.size() && Before(_parts[i], _lastParts[j]))) {
            _changed.push_back(_parts[i++].collider);
        } else if (i == _parts.size() || Before(_lastParts[j], _parts[i])) {
            _changed.push_back(_lastParts[j++].collider);
        } else {
            if (!(_parts[i] == _lastParts[j])) {
                _changed.push_back(_parts[i].collider);
                _changed.push_back(_lastParts[j].collider);
            }
            ++i, ++j;
        }
    }
    std::sort(_changed.begin(), _changed.end(), std::less<Collider2D*>{});
    _changed.erase(std::unique(_changed.begin(), _changed.end()), _changed.end());
}

bool KinematicTriggers::Changed(const Collider2D* collider) const {
    return std::binary_search(_changed.begin(), _changed.end(), collider, std::less<const Collider2D*>{});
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
    // A kinematic body's trigger meets static and kinematic colliders; two static ones never pair.
    if (mine->GetType() != b2_kinematicBody && theirs->GetType() != b2_kinematicBody) return true;
    if (!_probe->IsSensor() && !other->IsSensor()) return true;
    if (!FiltersAllow(_probe->GetFilterData(), other->GetFilterData())) return true;
    if (!b2TestOverlap(_probe->GetShape(), _probeChild, other->GetShape(), proxy->childIndex,
                       mine->GetTransform(), theirs->GetTransform()))
        return true;
    Collider2D* a = ColliderOf(_probe);
    Collider2D* b = ColliderOf(other);
    if (ContactTracker::Before(b, a)) std::swap(a, b);
    _found.emplace_back(a, b);
    return true;
}

void KinematicTriggers::RemoveCollider(const Collider2D* collider) {
    std::erase_if(_current,
                  [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace engine
