#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
template <typename T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem* system = new PhysicsSystem();  // never freed: see the class comment
    return *system;
}

PhysicsSystem::PhysicsSystem() : _world(b2Vec2(0, -9.81f)) {
    _world.SetContactListener(&_contacts);
    _bodies.reserve(256);
    _colliders.reserve(1024);
    _staying.reserve(256);
    RestoreDefaultMatrix();
    World::Get().AddHook(Phase::FixedStep, [this](float dt) { Step(dt); });
}

void PhysicsSystem::Register(Rigidbody2D* body) { _bodies.push_back(body); }
void PhysicsSystem::Unregister(Rigidbody2D* body) { EraseOne(_bodies, body); }
void PhysicsSystem::Register(Collider2D* collider) { _colliders.push_back(collider); }
void PhysicsSystem::Unregister(Collider2D* collider) { EraseOne(_colliders, collider); }

void PhysicsSystem::SyncTransforms() {
    for (Rigidbody2D* body : _bodies) body->SyncTransform();
    for (size_t i = 0; i < _colliders.size(); ++i)
        if (_colliders[i]->NeedsSync()) _colliders[i]->SyncTransform();
}

void PhysicsSystem::Step(float dt) {
    SyncTransforms();
    for (Rigidbody2D* body : _bodies) body->BeginStep(dt);
    _world.Step(dt, Physics2D::velocityIterations, Physics2D::positionIterations);
    for (Rigidbody2D* body : _bodies) body->EndStep();
    PullTransforms();
    _kinematic.Update(_world, _contacts);
    _contacts.Reconcile();
    _contacts.CollectStaying(_staying);
    DeliverContacts();
    DeliverStays();
}

void PhysicsSystem::DeliverStays() {
    for (auto [a, b] : _staying) {
        if (!_contacts.Touching(a, b) || !ContactDelivery::CanStay(*a, *b)) continue;
        ContactDelivery::SendStay(*a, *b);
        if (_contacts.Touching(a, b) && ContactDelivery::CanStay(*b, *a)) ContactDelivery::SendStay(*b, *a);
    }
    _staying.clear();
}

void PhysicsSystem::PullTransforms() {
    for (Rigidbody2D* body : _bodies) body->PullTransform();
}

void PhysicsSystem::EndContactsOf(Collider2D* collider) {
    _contacts.RemoveCollider(collider);
    _kinematic.RemoveCollider(collider);
}

void PhysicsSystem::DeliverContacts() {
    if (_delivering) return;
    _delivering = true;
    auto& events = _contacts.events();
    // Receivers may end more pairs (deactivating objects); those events join the end of this list.
    for (size_t i = 0; i < events.size(); ++i) {
        ContactTracker::Event event = events[i];
        if (event.kind == ContactTracker::Kind::Enter) {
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
    return layer >= 0 && layer < PhysicsLayers::Count ? _matrix[layer] : 0;
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= PhysicsLayers::Count || b >= PhysicsLayers::Count) return;
    auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
    _matrix[a] =
        collide ? static_cast<uint16_t>(_matrix[a] | bitB) : static_cast<uint16_t>(_matrix[a] & ~bitB);
    _matrix[b] =
        collide ? static_cast<uint16_t>(_matrix[b] | bitA) : static_cast<uint16_t>(_matrix[b] & ~bitA);
    Refilter();
}

void PhysicsSystem::RestoreDefaultMatrix() {
    _matrix.fill(0xFFFF);
    Refilter();
}

void PhysicsSystem::Refilter() {
    for (Collider2D* c : _colliders) c->Refilter();
}

}  // namespace engine
