#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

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

}  // namespace engine
