/*
 * Counts touching fixture parts per collider pair and turns the counts into queued enter and exit
 * events. The listener callbacks only update the pairs and, for one-way colliders, switch a
 * contact off; Reconcile later compares the counts with each pair's flags and queues the events.
 * Announce, called once an Enter is delivered, makes the pair owe an Exit, so a pair that was
 * never announced ends silently.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/OneWayContact.h"

namespace engine {

namespace {

ContactTracker::Contact Capture(b2Contact* contact) {
    ContactTracker::Contact out;
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    out.relativeVelocity = FromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    // Box2D makes no manifold for a sensor, so a trigger pair keeps just the velocity.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return out;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    out.normal = FromB2(world.normal);
    out.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < out.pointCount; ++i) out.points[i] = FromB2(world.points[i]);
    return out;
}
}  // namespace

bool ContactTracker::Before(const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); }

ContactTracker::ContactTracker() {
    _pairs.reserve(256);
    _events.reserve(256);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Add(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), Capture(contact));
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (OneWayContact::Passes(contact)) contact->SetEnabled(false);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Remove(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b) {
    // Pairs are stored in one order, so (a, b) and (b, a) find the same entry.
    if (Before(b, a)) std::swap(a, b);
    for (Pair& p : _pairs)
        if (p.a == a && p.b == b) return &p;
    return nullptr;
}

void ContactTracker::Add(Collider2D* a, Collider2D* b, const Contact& contact) {
    if (!a || !b || a == b) return;
    if (Pair* p = Find(a, b)) {
        // Further parts only raise the count; the normal and points stay those of the first.
        ++p->count;
        return;
    }
    Contact c = contact;
    if (Before(b, a)) {
        std::swap(a, b);
        // Both vectors are directed from a to b, so they flip with the swap.
        c.normal = -c.normal;
        c.relativeVelocity = -c.relativeVelocity;
    }
    _pairs.push_back({a, b, 1, true, false, c});
}

void ContactTracker::Remove(Collider2D* a, Collider2D* b) {
    // A pair at zero stays until Reconcile, so a rebuilt fixture can raise it again unnoticed. A
    // pair already ended by RemoveCollider is not found and is ignored.
    if (Pair* p = Find(a, b)) --p->count;
}

void ContactTracker::QueueExit(const Pair& pair) {
    if (!pair.announced) return;
    _events.push_back({Kind::Exit, pair.a->isTrigger() || pair.b->isTrigger(), pair.a, pair.b, {}});
}

// A pair that began and ended since the last call is still fresh with count 0: it takes the second
// branch, was never announced, and is erased without an event.
void ContactTracker::Reconcile() {
    for (Pair& p : _pairs) {
        if (p.count > 0 && p.fresh) {
            p.fresh = false;
            _events.push_back({Kind::Enter, p.a->isTrigger() || p.b->isTrigger(), p.a, p.b, p.contact});
        } else if (p.count <= 0) {
            QueueExit(p);
        }
    }
    std::erase_if(_pairs, [](const Pair& p) { return p.count <= 0; });
}

void ContactTracker::RemoveCollider(const Collider2D* collider) {
    for (const Pair& p : _pairs)
        if (p.a == collider || p.b == collider) QueueExit(p);
    std::erase_if(_pairs, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
}

bool ContactTracker::Announce(const Collider2D* a, const Collider2D* b) {
    Pair* p = Find(a, b);
    if (!p) return false;
    p->announced = true;
    return true;
}

void ContactTracker::CollectStaying(std::vector<std::pair<Collider2D*, Collider2D*>>& out) const {
    out.clear();
    for (const Pair& p : _pairs)
        if (p.count > 0 && p.announced && (p.a->isTrigger() || p.b->isTrigger())) out.emplace_back(p.a, p.b);
}

bool ContactTracker::Touching(const Collider2D* a, const Collider2D* b) {
    const Pair* p = Find(a, b);
    return p && p->count > 0 && p->announced;
}

}  // namespace engine
