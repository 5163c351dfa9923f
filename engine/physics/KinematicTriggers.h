#pragma once
#include <cstdint>
#include <utility>
#include <vector>

class b2World;
class b2Fixture;
class b2Body;

namespace engine {

class Collider2D;
class ContactTracker;

// Box2D only makes contacts when one body is dynamic, but a trigger carried by a kinematic body must still
// notice static and kinematic colliders (a moving pick-up area, a kinematic shot meeting a wall trigger).
// After each step this pass tests the fixtures of kinematic bodies against non-dynamic neighbours where one
// side is a trigger, and feeds the pairs that start or stop overlapping into the contact tracker.
class KinematicTriggers {
public:
    KinematicTriggers();
    void Update(const b2World& world, const std::vector<b2Body*>& kinematicBodies, ContactTracker& tracker);
    // Forgets a collider leaving the simulation (its pairs were ended by the tracker).
    void RemoveCollider(const Collider2D* collider);

    // Broad-phase callback.
    bool QueryCallback(int32_t proxyId);

private:
    using Pair = std::pair<Collider2D*, Collider2D*>;
    void Probe(const b2Fixture* fixture, int32_t child);

    std::vector<Pair> _current, _found;
    const b2World* _world = nullptr;
    const b2Fixture* _probe = nullptr;
    int32_t _probeChild = 0;
};

}  // namespace engine
