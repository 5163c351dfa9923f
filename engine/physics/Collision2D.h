#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points from the other collider towards ours
};

// What a component is told when two solid colliders start or stop touching. Each side gets its own copy:
// `collider` is the other side, `otherCollider` the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other side's body, if any
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
    Vec2 relativeVelocity;                  // the other side's velocity minus ours, when they first touched
    int contactCount = 0;                   // 0 on exit
    std::array<ContactPoint2D, 2> contacts{};

    GameObject* gameObject() const;  // the other side's object
    Transform& transform() const;
};

}  // namespace engine
