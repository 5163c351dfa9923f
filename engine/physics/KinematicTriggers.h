#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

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
// Only colliders that changed since the last step (moved, reshaped, refiltered, new or gone) are tested again:
// a pair of two unchanged colliders overlaps as it did, so a stage's many resting coins cost no queries.
class KinematicTriggers {
public:
    KinematicTriggers();
    void Update(const b2World& world, ContactTracker& tracker);
    // Forgets a collider leaving the simulation (its pairs were ended by the tracker).
    void RemoveCollider(const Collider2D* collider);

    // Broad-phase callback.
    bool QueryCallback(int32_t proxyId);

private:
    using Pair = std::pair<Collider2D*, Collider2D*>;
    // Everything about one fixture part that decides whether it overlaps another.
    struct Part {
        const b2Fixture* fixture;
        int32_t child;
        Collider2D* collider;
        b2AABB box;
        b2Transform at;
        int shapeType;
        float radius;
        uint16_t category, mask;
        int16_t group;
        bool sensor, kinematic;
        bool operator==(const Part& o) const;
    };
    static bool Before(const Part& a, const Part& b);  // fixture order
    void TakeParts(const b2World& world);
    void FindChanged();
    bool Changed(const Collider2D* collider) const;
    void Probe(const b2Fixture* fixture, int32_t child);

    std::vector<Pair> _current, _found;
    std::vector<Part> _parts, _lastParts;
    std::vector<Collider2D*> _changed;  // sorted
    const b2World* _world = nullptr;
    const b2Fixture* _probe = nullptr;
    int32_t _probeChild = 0;
};

}  // namespace engine
