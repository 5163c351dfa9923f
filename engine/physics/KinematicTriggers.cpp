#include "engine/physics/KinematicTriggers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

namespace {

bool FiltersAllow(uint16_t categoryA, uint16_t maskA, int16_t groupA, uint16_t categoryB, uint16_t maskB,
                  int16_t groupB) {
    if (groupA == groupB && groupA != 0) return groupA > 0;
    return (maskA & categoryB) != 0 && (categoryA & maskB) != 0;
}

bool Same(const b2Vec2& a, const b2Vec2& b) { return a.x == b.x && a.y == b.y; }

// Pairs in the tracker's order, so that they begin and end in the same order from launch to launch.
using ColliderPair = std::pair<Collider2D*, Collider2D*>;

bool PairBefore(const ColliderPair& a, const ColliderPair& b) {
    if (a.first != b.first) return ContactTracker::Before(a.first, b.first);
    return a.second != b.second && ContactTracker::Before(a.second, b.second);
}

constexpr int kSensorBucket = 2, kKinematicBucket = 1;  // bits of a bucket number below the layer's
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
    _records.reserve(2048);
    _live.reserve(1024);
    _lastLive.reserve(1024);
    _changed.reserve(256);
    _left.reserve(256);
}

int KinematicTriggers::BucketOf(const Part& part) {
    if (part.group != 0 || std::popcount(part.category) != 1) return kOddBucket;
    return std::countr_zero(part.category) * 4 + (part.sensor ? kSensorBucket : 0) +
           (part.kinematic ? kKinematicBucket : 0);
}

void KinematicTriggers::Update(const b2World& world, ContactTracker& tracker) {
    _world = &world;
    TakeParts(world);
    // Pairs of unchanged colliders stay as they were; every part of a changed collider is tested again.
    _found.clear();
    for (const Pair& p : _current)
        if (!Changed(p.first) && !Changed(p.second)) _found.push_back(p);
    if (!_changed.empty())
        for (int32_t id : _live)
            if (Changed(_records[static_cast<size_t>(id)].part.collider)) Probe(_records[static_cast<size_t>(id)]);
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

// Every part of every enabled body that is not dynamic, compared with what its proxy held at the last step:
// the colliders with a part that is new, gone or different go into _changed, and the trees follow them.
void KinematicTriggers::TakeParts(const b2World& world) {
    ++_step;
    _changed.swap(_left);
    _left.clear();
    std::swap(_live, _lastLive);
    _live.clear();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Filter& filter = f->GetFilterData();
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                Take({f, child, ColliderOf(f), f->GetAABB(child), body->GetTransform(),
                      static_cast<int>(f->GetType()), f->GetShape()->m_radius, filter.categoryBits,
                      filter.maskBits, filter.groupIndex, f->IsSensor(), body->GetType() == b2_kinematicBody},
                     ProxyIdOf(f, child));
        }
    }
    DropGone();
    std::sort(_changed.begin(), _changed.end(), std::less<Collider2D*>{});
    _changed.erase(std::unique(_changed.begin(), _changed.end()), _changed.end());
    _sieve.fill(0);
    for (const Collider2D* c : _changed) {
        size_t bit = SieveBit(c);
        _sieve[bit / 64] |= uint64_t{1} << (bit % 64);
    }
}

void KinematicTriggers::Take(const Part& part, int32_t proxyId) {
    auto index = static_cast<size_t>(proxyId);
    if (index >= _records.size()) _records.resize(index + 1);
    Record& record = _records[index];
    _live.push_back(proxyId);
    bool wasLive = record.seen + 1 == _step;
    record.seen = _step;
    if (wasLive && record.part == part) return;
    // Its box in the tree is stretched the way it moves, as Box2D stretches its own, so a steady mover is
    // seldom put back in.
    b2Vec2 moved = b2Vec2_zero;
    if (wasLive) {
        _changed.push_back(record.part.collider);
        moved = part.at.p - record.part.at.p;
    }
    _changed.push_back(part.collider);
    record.part = part;
    Place(record, proxyId, moved);
}

// Parts seen at the last step and not at this one: their fixtures (or bodies) went, or the body became dynamic
// or was disabled.
void KinematicTriggers::DropGone() {
    for (int32_t id : _lastLive) {
        Record& record = _records[static_cast<size_t>(id)];
        if (record.seen == _step) continue;
        _changed.push_back(record.part.collider);
        Unplace(record);
    }
}

void KinematicTriggers::Place(Record& record, int32_t proxyId, const b2Vec2& moved) {
    int bucket = BucketOf(record.part);
    if (record.treeProxy >= 0 && record.bucket == bucket) {
        _trees[static_cast<size_t>(bucket)].MoveProxy(record.treeProxy, record.part.box, moved);
        return;
    }
    Unplace(record);
    record.bucket = bucket;
    record.treeProxy = _trees[static_cast<size_t>(bucket)].CreateProxy(
        record.part.box, reinterpret_cast<void*>(static_cast<intptr_t>(proxyId)));
    ++_treeSizes[static_cast<size_t>(bucket)];
}

void KinematicTriggers::Unplace(Record& record) {
    if (record.treeProxy < 0) return;
    _trees[static_cast<size_t>(record.bucket)].DestroyProxy(record.treeProxy);
    --_treeSizes[static_cast<size_t>(record.bucket)];
    record.treeProxy = -1;
    record.bucket = -1;
}

size_t KinematicTriggers::SieveBit(const Collider2D* collider) {
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(collider) * kSpread) >> (64 - kSieveShift));
}

// Most parts belong to colliders that did not change: the sieve turns them away without a search.
bool KinematicTriggers::Changed(const Collider2D* collider) const {
    size_t bit = SieveBit(collider);
    if ((_sieve[bit / 64] & (uint64_t{1} << (bit % 64))) == 0) return false;
    return std::binary_search(_changed.begin(), _changed.end(), collider, std::less<const Collider2D*>{});
}

// The trees of the parts this one could pair with: on a layer its filter takes, a trigger unless it is one,
// kinematic unless it is.
void KinematicTriggers::Probe(const Record& record) {
    _probe = &record;
    const Part& part = record.part;
    const b2AABB& box = part.box;
    ProbeBucket(kOddBucket, box);
    uint32_t layers = BucketOf(part) == kOddBucket ? 0xFFFFu : part.mask;
    for (; layers; layers &= layers - 1) {
        int first = std::countr_zero(layers) * 4;
        for (int kind = 0; kind < 4; ++kind) {
            if (!part.sensor && !(kind & kSensorBucket)) continue;
            if (!part.kinematic && !(kind & kKinematicBucket)) continue;
            ProbeBucket(first + kind, box);
        }
    }
}

void KinematicTriggers::ProbeBucket(int bucket, const b2AABB& box) {
    if (_treeSizes[static_cast<size_t>(bucket)] == 0) return;
    _probeBucket = bucket;
    _trees[static_cast<size_t>(bucket)].Query(this, box);
}

// The same tests, in the same terms, as one through Box2D's own tree would make: its fattened box of the
// other part against this part's box, then the shapes themselves.
bool KinematicTriggers::QueryCallback(int32_t treeProxy) {
    auto id = static_cast<int32_t>(
        reinterpret_cast<intptr_t>(_trees[static_cast<size_t>(_probeBucket)].GetUserData(treeProxy)));
    const Part& mine = _probe->part;
    const Part& theirs = _records[static_cast<size_t>(id)].part;
    const b2Body* body = mine.fixture->GetBody();
    if (theirs.fixture->GetBody() == body) return true;
    // A kinematic body's trigger meets static and kinematic colliders; two static ones never pair.
    if (!mine.kinematic && !theirs.kinematic) return true;
    if (!mine.sensor && !theirs.sensor) return true;
    if (!FiltersAllow(mine.category, mine.mask, mine.group, theirs.category, theirs.mask, theirs.group)) return true;
    if (!b2TestOverlap(BroadPhaseOf(*_world).GetFatAABB(id), mine.box)) return true;
    if (!b2TestOverlap(mine.fixture->GetShape(), mine.child, theirs.fixture->GetShape(), theirs.child, mine.at,
                       theirs.at))
        return true;
    Collider2D* a = mine.collider;
    Collider2D* b = theirs.collider;
    if (ContactTracker::Before(b, a)) std::swap(a, b);
    _found.emplace_back(a, b);
    return true;
}

// It counts as changed at the next step: back in by then with fixtures equal to its old ones (the same memory,
// the same place), it would otherwise look untouched and never meet again what it met before.
void KinematicTriggers::RemoveCollider(const Collider2D* collider) {
    _left.push_back(const_cast<Collider2D*>(collider));
    std::erase_if(_current,
                  [collider](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace engine
