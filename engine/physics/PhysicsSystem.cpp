/*
 * Keeps Box2D bodies and engine transforms in line around each fixed step and hands out the
 * resulting contact events. Step syncs transforms, drives queued move targets, steps the world,
 * restores velocities and pulls poses back before any receiver is called, so callbacks see the
 * transforms as they are after the step. Bodies and colliders sit in lists that remember which
 * members moved, and colliders are also listed by filter layer for sparse queries. The collision
 * matrix lives here too, and Refilter passes each change on to the colliders.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/ProcessResets.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem* system = new PhysicsSystem();  // never freed: see the class comment
    return *system;
}

PhysicsSystem::PhysicsSystem() : _world(b2Vec2(0, -9.81f)) {
    _world.SetContactListener(&_contacts);
    _staying.reserve(256);
    _movers.reserve(256);
    _moving.reserve(256);
    RestoreDefaultMatrix();
    // The hook captures this, which stays valid because the singleton is never deleted.
    World::Get().AddHook(Phase::FixedStep, [this](float dt) { Step(dt); });
}

void PhysicsSystem::Register(Rigidbody2D* body) { _bodies.Add(body); }
void PhysicsSystem::Unregister(Rigidbody2D* body) {
    _bodies.Remove(body);
    // The flag mirrors membership in _movers, so the linear erase is skipped for bodies with no
    // queued target. A pointer left behind would be dereferenced by the sort in BeginMoves.
    if (body->moveQueued()) std::erase(_movers, body);
    body->moveQueued() = false;
}

void PhysicsSystem::WillMove(Rigidbody2D* body) {
    // A body is queued once however often its target changes, since BeginStep reads the latest
    // target from the body. SIZE_MAX marks a body that is not listed yet and has no index to sort
    // by; Rigidbody2D::Awake queues it after registering.
    if (body->moveQueued() || body->mirrorSlot().index == SIZE_MAX) return;
    body->moveQueued() = true;
    _movers.push_back(body);
}
void PhysicsSystem::Register(Collider2D* collider) {
    _colliders.Add(collider);
    _onLayer[collider->filterLayer()].Add(collider);
}

void PhysicsSystem::Unregister(Collider2D* collider) {
    _colliders.Remove(collider);
    // filterLayer must still name the list the collider is in, the one given at Register or by the
    // last Relayer.
    _onLayer[collider->filterLayer()].Remove(collider);
}

void PhysicsSystem::Relayer(Collider2D* collider, int from, int to) {
    if (!_onLayer[from].Listed(collider)) return;
    _onLayer[from].Remove(collider);
    _onLayer[to].Add(collider);
}

// One slot per collider is enough because it is in at most one layer list at a time; Relayer
// therefore removes before it adds.
size_t& PhysicsSystem::LayerIndexOf::operator()(Collider2D* collider) const { return collider->layerSlot(); }

// Every change of a body's transform queues the body, so the moved ones are all there is to bring in line
// (in list order, as a pass over every body would). Colliders are all looked at: a change of layer queues none.
void PhysicsSystem::SyncTransforms() {
    _bodies.SyncMoved([](Rigidbody2D& body) { body.SyncTransform(); });
    // The full pass below covers the queued colliders too, so their queue is dropped instead of
    // walked.
    _colliders.ForgetMoved();
    const auto& colliders = _colliders.items();
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->NeedsSync()) colliders[i]->SyncTransform();
}

void PhysicsSystem::SyncMoved() {
    _bodies.SyncMoved([](Rigidbody2D& body) { body.SyncTransform(); });
    _colliders.SyncMoved([](Collider2D& collider) {
        if (collider.NeedsSync()) collider.SyncTransform();
    });
}

// dt must be above zero, because BeginStep divides by it.
void PhysicsSystem::Step(float dt) {
    SyncTransforms();
    BeginMoves(dt);
    _world.Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
    EndMoves();
    PullTransforms();
    _kinematic.Update(_world, _contacts);
    _contacts.Reconcile();
    _contacts.CollectStaying(_staying);
    DeliverContacts();
    DeliverStays();
}

void PhysicsSystem::DeliverStays() {
    for (auto [a, b] : _staying) {
        // Touching is asked before either pointer is dereferenced, since an enter or exit receiver
        // may have ended the pair after it was collected. The second side asks again because the
        // first callback can do the same.
        if (!_contacts.Touching(a, b) || !ContactDelivery::CanStay(*a, *b)) continue;
        ContactDelivery::SendStay(*a, *b);
        if (_contacts.Touching(a, b) && ContactDelivery::CanStay(*b, *a)) ContactDelivery::SendStay(*b, *a);
    }
    _staying.clear();
}

// The bodies given a target are driven in list order, as a pass over every body would drive them: the order
// of Box2D's proxy moves decides the order of its pairs.
void PhysicsSystem::BeginMoves(float dt) {
    // _moving was emptied by EndMoves, so the swap leaves _movers empty. A disabled body that
    // queues itself again from BeginStep then lands in the next step's list, not in the vector
    // being walked.
    std::swap(_movers, _moving);
    std::sort(_moving.begin(), _moving.end(),
              [](Rigidbody2D* a, Rigidbody2D* b) { return a->mirrorSlot().index < b->mirrorSlot().index; });
    // All flags are cleared before the first BeginStep; WillMove ignores a body that is still
    // flagged, and a disabled one would lose its target's place in the queue.
    for (Rigidbody2D* body : _moving) body->moveQueued() = false;
    for (Rigidbody2D* body : _moving) body->BeginStep(dt);
}

void PhysicsSystem::EndMoves() {
    for (Rigidbody2D* body : _moving) body->EndStep();
    _moving.clear();
}

void PhysicsSystem::PullTransforms() {
    for (Rigidbody2D* body : _bodies.items()) body->PullTransform();
}

void PhysicsSystem::EndContactsOf(Collider2D* collider) {
    _contacts.RemoveCollider(collider);
    _kinematic.RemoveCollider(collider);
}

void PhysicsSystem::DeliverContacts() {
    // A receiver that disables a body comes back here through TakeOut. The nested call returns at
    // once and the outer loop reaches the new events, as it rereads the size on each turn.
    if (_delivering) return;
    _delivering = true;
    auto& events = _contacts.events();
    // Receivers may end more pairs (deactivating objects); those events join the end of this list.
    for (size_t i = 0; i < events.size(); ++i) {
        // Copied by value, because events appended during a callback may reallocate the storage
        // and leave a reference dangling.
        ContactTracker::Event event = events[i];
        if (event.kind == ContactTracker::Kind::Enter) {
            // Announce runs only once CanEnter has passed, so a refused pair is not announced.
            if (ContactDelivery::CanEnter(event) && _contacts.Announce(event.a, event.b))
                ContactDelivery::SendEnter(event);
        } else {
            ContactDelivery::SendExit(event);
        }
    }
    events.clear();
    _delivering = false;
}

uint16_t PhysicsSystem::CollisionMask(int layer) const {
    // An out-of-range layer gets an empty mask and touches nothing.
    return layer >= 0 && layer < PhysicsLayers::Count ? _matrix[layer] : 0;
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    ProcessResets::Add([] { Get().RestoreDefaultMatrix(); });
    if (a < 0 || b < 0 || a >= PhysicsLayers::Count || b >= PhysicsLayers::Count) return;
    auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
    // Both rows are written to keep the matrix symmetric: for a = 2 and b = 5, bit 5 (0x20)
    // changes in row 2 and bit 2 (0x04) in row 5.
    _matrix[a] =
        collide ? static_cast<uint16_t>(_matrix[a] | bitB) : static_cast<uint16_t>(_matrix[a] & ~bitB);
    _matrix[b] =
        collide ? static_cast<uint16_t>(_matrix[b] | bitA) : static_cast<uint16_t>(_matrix[b] & ~bitA);
    Refilter();
}

void PhysicsSystem::RestoreDefaultMatrix() {
    // 0xFFFF sets 16 bits, one per layer, so a larger PhysicsLayers::Count would need a wider mask
    // type.
    _matrix.fill(0xFFFF);
    Refilter();
}

void PhysicsSystem::Refilter() {
    for (Collider2D* c : _colliders.items()) c->Refilter();
}

}  // namespace engine
