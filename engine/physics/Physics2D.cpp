/*
 * Answers physics queries and settings through the shared PhysicsSystem. A query gets its world
 * from QueryWorld, which may first bring moved bodies in line, combines the mask with the trigger
 * setting into a filter, and hands both to a short-lived query object. OverlapBoxAny and
 * RaycastAny only need a yes or no, so with few colliders on the mask's layers they test the
 * listed fixtures directly instead. The static settings are read at each call, so a change takes
 * effect from the next query.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCastQuery.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/OverlapQuery.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

namespace {
// Brings bodies in line with moved transforms and returns the world to query.
const b2World& QueryWorld() {
    // With autoSyncTransforms off, queries see bodies where the last sync or step left them, until
    // SyncTransforms is called.
    auto& physics = PhysicsSystem::Get();
    if (Physics2D::autoSyncTransforms) physics.SyncMoved();
    return physics.world();
}

QueryFilter Filter(LayerMask mask) { return {mask, Physics2D::queriesHitTriggers}; }

// Caps the distance so that an infinite one still gives a usable end point. Negative distances
// pass through unchanged.
float CastLength(float distance) { return std::min(distance, Physics2D::MaxCastDistance); }

// Up to this many colliders on the mask's layers are tested one by one rather than through the broad phase.
constexpr size_t kFewColliders = 16;

// Counts colliders, not their fixtures, and includes those outside the simulation. With 10 on one
// layer of the mask and 7 on another the result is 17, just over kFewColliders, so the caller
// takes the broad phase.
size_t CountOn(const PhysicsSystem& physics, LayerMask mask) {
    size_t count = 0;
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer)
        if (mask.Contains(layer)) count += physics.CollidersOn(layer).size();
    return count;
}

// Whether `meets(fixture, child)` holds for a part of a fixture the filter accepts, over the colliders listed on
// the mask's layers: what the broad phase would offer a query, without the crowd on other layers.
template <typename Meets>
bool AnyListedPart(const PhysicsSystem& physics, QueryFilter filter, Meets&& meets) {
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer) {
        if (!filter.mask.Contains(layer)) continue;
        for (const Collider2D* c : physics.CollidersOn(layer)) {
            if (!c->inSimulation()) continue;  // a disabled body has no proxies
            for (const b2Fixture* f : c->fixtures()) {
                // The layer lists settle only the mask; the filter still has to apply the trigger
                // setting to each fixture.
                if (!filter.Accepts(f)) continue;
                // A chain has one child per segment, and each must be tested by itself.
                for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                    if (meets(*f, child)) return true;
            }
        }
    }
    return false;
}

b2CircleShape Circle(Vec2 point, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    // A negative radius counts as its size: -2 queries the same circle as 2.
    circle.m_radius = std::fabs(radius);
    return circle;
}
}  // namespace

Vec2 Physics2D::gravity() { return FromB2(PhysicsSystem::Get().world().GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) { PhysicsSystem::Get().world().SetGravity(ToB2(gravity)); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Read from layerA's mask alone. A layerB outside 0 to 31 is in no mask, so it reads as
    // ignored.
    return !GetLayerCollisionMask(layerA).Contains(layerB);
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) { return PhysicsSystem::Get().CollisionMask(layer); }

void Physics2D::ResetLayerCollisions() { PhysicsSystem::Get().RestoreDefaultMatrix(); }

void Physics2D::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask mask) {
    // A span over this one pointer makes the query stop at its first match, which is whichever the
    // broad phase offers first, not the nearest. It stays null when nothing overlaps.
    Collider2D* found = nullptr;
    OverlapCircleNonAlloc(point, radius, std::span(&found, 1), mask);
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, LayerMask mask) {
    std::vector<Collider2D*> found;
    b2CircleShape circle = Circle(point, radius);
    // The circle's centre is already in world coordinates, so the transform is the identity; a
    // real position here would shift it twice.
    OverlapQuery(QueryWorld(), circle, b2Transform(b2Vec2_zero, b2Rot(0)), Filter(mask)).Collect(found);
    return found;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     LayerMask mask) {
    b2CircleShape circle = Circle(point, radius);
    return OverlapQuery(QueryWorld(), circle, b2Transform(b2Vec2_zero, b2Rot(0)), Filter(mask))
        .Collect(results);
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask) {
    Collider2D* found = nullptr;
    OverlapBoxNonAlloc(point, size, angle, std::span(&found, 1), mask);
    return found;
}

int Physics2D::OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle, std::span<Collider2D*> results,
                                  LayerMask mask) {
    b2PolygonShape box;
    // The box is built from its size alone; position and angle come in through the transform.
    ShapeFactory::MakeQueryBox(size, box);
    return OverlapQuery(QueryWorld(), box, ToB2Transform(point, angle), Filter(mask)).Collect(results);
}

bool Physics2D::OverlapBoxAny(Vec2 point, Vec2 size, float angle, LayerMask mask) {
    // Called before the choice below because the direct tests read body transforms too and need
    // them synced just as the broad phase does.
    const b2World& world = QueryWorld();
    const PhysicsSystem& physics = PhysicsSystem::Get();
    b2PolygonShape box;
    ShapeFactory::MakeQueryBox(size, box);
    b2Transform where = ToB2Transform(point, angle);
    if (CountOn(physics, mask) <= kFewColliders)
        return AnyListedPart(physics, Filter(mask), [&](const b2Fixture& f, int32 child) {
            return b2TestOverlap(&box, 0, f.GetShape(), child, where, f.GetBody()->GetTransform());
        });
    // One slot is enough for a yes or no and ends the search at the first overlap.
    Collider2D* found = nullptr;
    return OverlapQuery(world, box, where, Filter(mask)).Collect(std::span(&found, 1)) > 0;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return RayQuery(QueryWorld(), origin, direction, CastLength(distance), Filter(mask),
                    queriesStartInColliders)
        .Closest();
}

bool Physics2D::RaycastAny(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    const PhysicsSystem& physics = PhysicsSystem::Get();
    // Raycast syncs the bodies itself, so this path leaves before the QueryWorld call below.
    if (CountOn(physics, mask) > kFewColliders) return static_cast<bool>(Raycast(origin, direction, distance, mask));
    // Called for its sync alone; the direct tests take their fixtures from the collider lists, not
    // from the returned world.
    QueryWorld();
    const Vec2 along = direction.Normalized();
    // Without a direction there is no ray, and the answer is false even if the origin lies inside
    // a collider.
    if (along == Vec2{}) return false;
    // A negative distance becomes zero, which leaves only the test for starting inside a collider.
    const float length = std::max(0.f, CastLength(distance));
    // The final 1 is the fraction of the segment to search, so the ray ends exactly at its second
    // point: origin (2,0), direction (3,0) and distance 5 run from (2,0) to (7,0).
    b2RayCastInput ray{ToB2(origin), ToB2(origin + along * length), 1};
    // As Raycast: a ray starting inside a collider hits it, then the cast itself (Box2D's own test per part).
    return AnyListedPart(physics, Filter(mask), [&](const b2Fixture& f, int32 child) {
        if (queriesStartInColliders && f.TestPoint(ray.p1)) return true;
        b2RayCastOutput out;
        // At zero length both end points coincide and give the shape test no direction, so it is
        // skipped.
        return length > 0 && f.RayCast(&out, ray, child);
    });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    RayQuery(QueryWorld(), origin, direction, CastLength(distance), Filter(mask), queriesStartInColliders)
        .Collect(hits);
    return hits;
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance,
                               LayerMask mask) {
    return RayQuery(QueryWorld(), origin, direction, CastLength(distance), Filter(mask),
                    queriesStartInColliders)
        .Collect(results);
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                LayerMask mask) {
    // Unlike the ray casts, this takes no queriesStartInColliders, so that setting does not reach
    // box casts from here.
    return BoxCastQuery(QueryWorld(), origin, size, angle, direction, CastLength(distance), Filter(mask))
        .Run();
}

}  // namespace engine
