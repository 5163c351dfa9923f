#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world.h>

#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Glue between the engine and Box2D. Rotations are degrees in the engine, radians in Box2D.
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline b2Transform ToB2Transform(Vec2 position, float degrees) {
    return b2Transform(ToB2(position), b2Rot(degrees * Mathf::Deg2Rad));
}
// Every fixture the engine makes carries its collider.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The broad phase (Box2D's tree of fattened boxes) and the fixture part behind one of its entries; queries
// go through it directly because, unlike b2World::QueryAABB, it tells which child of a chain was met.
inline const b2BroadPhase& BroadPhaseOf(const b2World& world) { return world.GetContactManager().m_broadPhase; }
inline const b2FixtureProxy* ProxyOf(const b2World& world, int32 proxyId) {
    return static_cast<const b2FixtureProxy*>(BroadPhaseOf(world).GetUserData(proxyId));
}

// The broad-phase entry of a fixture's part. Box2D keeps it beside the part's box, the one it hands out.
inline int32 ProxyIdOf(const b2Fixture* fixture, int32 child) {
    static_assert(offsetof(b2FixtureProxy, aabb) == 0);
    return reinterpret_cast<const b2FixtureProxy*>(&fixture->GetAABB(child))->proxyId;
}

}  // namespace engine
