#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_math.h>

#include <array>
#include <cstddef>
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
// What a part is tested against lives in trees of its own, one for each layer, trigger or not, kinematic or
// static, so a moving part only meets the neighbours it could pair with: in a crowd of coins an enemy's
// trigger looks through the layers its filter takes, not through every coin around it.
class KinematicTriggers {
public:
    KinematicTriggers();
    void Update(const b2World& world, ContactTracker& tracker);
    // Forgets a collider leaving the simulation (its pairs were ended by the tracker).
    void RemoveCollider(const Collider2D* collider);

    // Tree callback.
    bool QueryCallback(int32_t treeProxy);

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
    // A part of a non-dynamic body as last seen, kept under its Box2D proxy id.
    struct Record {
        Part part;
        uint32_t seen = 0;  // the step it was last seen in
        int32_t treeProxy = -1;
        int bucket = -1;
    };
    // Trees: 16 layers times trigger or not times kinematic or static, and one for parts filtered other than
    // by a single layer bit (probed by everyone, and probing everything).
    static constexpr int kOddBucket = 64;
    static constexpr int kBuckets = kOddBucket + 1;
    static int BucketOf(const Part& part);

    void TakeParts(const b2World& world);
    void Take(const Part& part, int32_t proxyId);
    void DropGone();
    void Place(Record& record, int32_t proxyId, const b2Vec2& moved);
    void Unplace(Record& record);
    bool Changed(const Collider2D* collider) const;
    static size_t SieveBit(const Collider2D* collider);
    void Probe(const Record& record);
    void ProbeBucket(int bucket, const b2AABB& box);

    std::vector<Pair> _current, _found;
    std::vector<Record> _records;           // by Box2D proxy id
    std::vector<int32_t> _live, _lastLive;  // proxy ids of the parts seen this step and the last
    std::vector<Collider2D*> _changed;      // sorted
    std::vector<Collider2D*> _left;         // taken out since the last step
    static constexpr int kSieveShift = 12;  // 4096 bits, one for each hash of a changed collider
    std::array<uint64_t, (size_t{1} << kSieveShift) / 64> _sieve{};
    std::array<b2DynamicTree, kBuckets> _trees;
    std::array<int, kBuckets> _treeSizes{};
    uint32_t _step = 0;
    const b2World* _world = nullptr;
    const Record* _probe = nullptr;
    int _probeBucket = 0;
};

}  // namespace engine
