#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/MirrorList.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A Box2D body driven by physics and carrying the colliders of its object and children.
//
// The body follows its transform: moving the transform directly (a teleport) puts the body there before the
// next step, keeping its velocity. After each step a moving body writes its pose back into the transform.
// Settings made before the body exists are kept and applied when it is created (in Awake). Disabling the
// component or clearing `simulated` takes the body out of the simulation and of every query.
class Rigidbody2D : public Component, private TransformObserver {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return _mass; }
    void SetMass(float mass);  // the whole body's mass, whatever its colliders' sizes
    bool fixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);

    Vec2 position() const;
    float rotation() const;  // degrees
    // Moves the body to `position` during the next step, sweeping through what lies between; a move longer
    // than Box2D's limit per step (2 units) jumps instead.
    void MovePosition(Vec2 position);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side (PhysicsSystem, Collider2D).
    b2Body* body() const { return _body; }
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void RefreshMass();
    void SyncTransform();
    void BeginStep(float dt);
    void EndStep();
    void PullTransform();
    MirrorSlot& mirrorSlot() { return _mirrorSlot; }
    bool& moveQueued() { return _moveQueued; }  // waits in the physics' list of bodies to drive

private:
    void TransformChanged() override;
    void ApplyEnabled();
    void TakeOut();

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _gravityScale = 1;
    float _mass = 1;
    bool _fixedRotation = false;
    Vec2 _velocity{};
    float _angularVelocity = 0;  // radians per second while there is no body

    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    std::optional<Vec2> _moveTarget;
    std::optional<Vec2> _velocityBeforeMove;
    uint32_t _syncedVersion = 0;
    MirrorSlot _mirrorSlot;
    bool _observing = false;  // from Awake to OnDestroy
    bool _inWorld = false;  // between OnEnable and OnDisable
    bool _moveQueued = false;
};

}  // namespace engine
