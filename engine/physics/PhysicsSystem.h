#pragma once
#include <box2d/b2_world.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/KinematicTriggers.h"
#include "engine/physics/MirrorList.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Owns the Box2D world and runs it on the World's fixed step:
//   1. push transforms that changed since the last step into their bodies (a teleport) and rebuild colliders
//      whose scale or size changed;
//   2. step Box2D with the fixed time step;
//   3. write the poses of moving bodies back into their transforms;
//   4. deliver the contact events queued during the step (Box2D's listener only records them), then the
//      stays of trigger pairs that were already touching before it.
// Created on first use, and never destroyed, so components torn down at exit never outlive it.
class PhysicsSystem {
public:
    static PhysicsSystem& Get();

    b2World& world() { return _world; }
    ContactTracker& contacts() { return _contacts; }

    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    size_t colliderCount() const { return _colliders.size(); }
    // The colliders in the simulation whose fixtures are filtered as `layer` (0..PhysicsLayers::Count-1): a collider put
    // on another layer is listed there from its next sync on.
    const std::vector<Collider2D*>& CollidersOn(int layer) const { return _onLayer[layer].items(); }
    // A listed collider's fixtures are now filtered as another layer.
    void Relayer(Collider2D* collider, int from, int to);
    // Their transforms changed: queued for the next sync.
    void Moved(Rigidbody2D* body) { _bodies.Moved(body); }
    // The body was given a target (MovePosition): it is driven there at the next step.
    void WillMove(Rigidbody2D* body);
    void Moved(Collider2D* collider) { _colliders.Moved(collider); }

    // Brings every body and collider in line with its transform and layer (done before each step).
    void SyncTransforms();
    // Brings those whose transforms changed since the last sync in line (done before queries, which read
    // positions from Box2D but layers from the objects themselves).
    void SyncMoved();
    void Step(float dt);

    // A collider leaves the simulation: its touching pairs end now. Call before destroying its fixtures, then
    // DeliverContacts once the fixtures are gone.
    void EndContactsOf(Collider2D* collider);
    // Delivers queued events unless a delivery is already running (which then picks them up).
    void DeliverContacts();

    // Collision matrix: the layers each layer touches.
    uint16_t CollisionMask(int layer) const;
    void SetLayersCollide(int a, int b, bool collide);
    void RestoreDefaultMatrix();

private:
    PhysicsSystem();
    void Refilter();
    void PullTransforms();
    void BeginMoves(float dt);
    void EndMoves();
    void Deliver(const ContactTracker::Event& event);
    // Stays of the pairs collected before this step's enters and exits went out; a pair that a receiver
    // ended meanwhile (or ends between its two sides) hears no more.
    void DeliverStays();

    b2World _world;
    ContactTracker _contacts;
    KinematicTriggers _kinematic;
    MirrorList<Rigidbody2D> _bodies{256};
    MirrorList<Collider2D> _colliders{1024};
    struct LayerIndexOf {
        size_t& operator()(Collider2D* collider) const;
    };
    std::array<IndexedList<Collider2D, LayerIndexOf>, PhysicsLayers::Count> _onLayer;
    std::vector<std::pair<Collider2D*, Collider2D*>> _staying;
    // Bodies with a target to move to, and those being driven in this step.
    std::vector<Rigidbody2D*> _movers, _moving;
    std::array<uint16_t, PhysicsLayers::Count> _matrix{};
    bool _delivering = false;
};

}  // namespace engine
