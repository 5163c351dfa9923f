#pragma once
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

// Turns Box2D's per-fixture contacts into per-collider enter and exit events.
//
// A pair of colliders may touch through several fixtures (polygon pieces, chain edges), so touching parts are
// counted per pair. Counts change during the step (Box2D's listener) and when fixtures are rebuilt; only
// after the step are they read: a pair that began touching becomes an Enter, one whose count fell to zero an
// Exit. A rebuilt fixture that still touches therefore makes no event. A collider leaving the simulation
// (disabled, destroyed, body no longer simulated) ends its pairs at once, through RemoveCollider.
class ContactTracker final : public b2ContactListener {
public:
    // The order a pair's two colliders are kept in, and pairs among themselves: by creation, not by address.
    // It decides whose callbacks run first, and addresses differ from launch to launch, so a seeded run or a
    // replay would not repeat.
    static bool Before(const Collider2D* a, const Collider2D* b);
    enum class Kind : uint8_t { Enter, Exit };
    struct Contact {
        Vec2 normal;            // from a towards b
        Vec2 relativeVelocity;  // b's velocity minus a's
        int pointCount = 0;
        std::array<Vec2, 2> points{};
    };
    struct Event {
        Kind kind;
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        Contact contact;
    };

    ContactTracker();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // One-way colliders let bodies from below through for this step.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // One more (or one less) touching part between two colliders.
    void Add(Collider2D* a, Collider2D* b, const Contact& contact);
    void Remove(Collider2D* a, Collider2D* b);
    // After a step: queues Enter for pairs that began touching and Exit for pairs that stopped.
    void Reconcile();
    // Ends every pair of `collider` now, queueing an Exit for each pair that was announced.
    void RemoveCollider(const Collider2D* collider);
    // Marks a queued Enter as delivered; false if its pair ended before it could be.
    bool Announce(const Collider2D* a, const Collider2D* b);
    // Trigger pairs that touch and whose Enter was delivered in an earlier step, replacing `out`.
    void CollectStaying(std::vector<std::pair<Collider2D*, Collider2D*>>& out) const;
    // The pair still touches and its Enter was delivered (only pointers are compared, so it is safe to ask
    // about colliders that may have gone).
    bool Touching(const Collider2D* a, const Collider2D* b);

    std::vector<Event>& events() { return _events; }
    size_t pairCount() const { return _pairs.size(); }

private:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        int count;
        bool fresh;      // began touching since the last Reconcile
        bool announced;  // its Enter was delivered, so its end must be too
        Contact contact;
    };
    Pair* Find(const Collider2D* a, const Collider2D* b);
    void QueueExit(const Pair& pair);

    std::vector<Pair> _pairs;
    std::vector<Event> _events;
};

}  // namespace engine
