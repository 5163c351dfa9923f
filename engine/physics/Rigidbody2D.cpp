/*
 * Keeps a Box2D body in line with a component's settings and transform. Settings such as velocity
 * and gravity scale are stored and also forwarded when a body exists, so values set before Awake
 * go into its definition. Transform edits reach the body through SyncTransform and simulated poses
 * come back through PullTransform, with _syncedVersion telling the two apart. A move target waits
 * in _moveTarget until BeginStep turns it into a jump or a temporary velocity, which EndStep
 * undoes after the world step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
b2BodyType ToB2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
// Box2D's SetMassData replaces a mass of zero or less with 1, so SetMass raises small values to
// this floor.
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::Rigidbody2D() { _wantsUpdate = false; }
Rigidbody2D::~Rigidbody2D() {
    // OnDestroy clears _observing, so this acts only when the observer is still registered.
    if (_observing) transform().RemoveObserver(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    if (!_body) return;
    _body->SetType(ToB2Type(type));
    // Changing the type makes Box2D recompute mass from the fixtures, so the configured mass has
    // to be applied again.
    RefreshMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == _simulated) return;
    _simulated = simulated;
    // Outside the world the flag is only stored; OnEnable reads it through ApplyEnabled.
    if (!_body || !_inWorld) return;
    if (simulated) ApplyEnabled();
    else TakeOut();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    // Both sources hold radians per second; degrees appear only at the interface.
    return (_body ? _body->GetAngularVelocity() : _angularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond * Mathf::Deg2Rad;
    if (_body) _body->SetAngularVelocity(_angularVelocity);
}

void Rigidbody2D::SetMass(float mass) {
    _mass = std::max(mass, kMinMass);
    RefreshMass();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (_body) _body->SetFixedRotation(fixed);
}

Vec2 Rigidbody2D::position() const { return _body ? FromB2(_body->GetPosition()) : transform().position(); }

float Rigidbody2D::rotation() const {
    return _body ? _body->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    _moveTarget = position;
    PhysicsSystem::Get().WillMove(this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!_body) return;
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::Awake() {
    auto& physics = PhysicsSystem::Get();
    b2BodyDef def;
    def.type = ToB2Type(_type);
    def.position = ToB2(transform().position());
    def.angle = transform().rotation() * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(_velocity);
    def.angularVelocity = _angularVelocity;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _fixedRotation;
    def.enabled = false;  // until OnEnable
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = physics.world().CreateBody(&def);
    // The definition already carries the current pose, so noting its version spares a needless
    // teleport at the next sync.
    _syncedVersion = transform().version();
    physics.Register(this);
    if (_moveTarget) physics.WillMove(this);  // asked for before the body existed
    transform().AddObserver(this);
    _observing = true;
    // Colliders that woke before this body (earlier on the object, or below it) move onto it.
    std::vector<Collider2D*> colliders;
    gameObject()->GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders) c->Rehome();
    // Comes after the colliders have moved over, because the inertia is scaled from what their
    // fixtures add up to.
    RefreshMass();
}

void Rigidbody2D::OnEnable() {
    _inWorld = true;
    ApplyEnabled();
}

void Rigidbody2D::OnDisable() {
    _inWorld = false;
    TakeOut();
}

void Rigidbody2D::OnDestroy() {
    if (!_body) return;
    b2Body* dying = _body;
    _body = nullptr;  // colliders looking for a body now pass over this one
    // Iterates a copy, since a collider changing bodies can call RemoveCollider and alter
    // _colliders during the loop.
    auto colliders = _colliders;
    for (Collider2D* c : colliders) c->Rehome();
    _colliders.clear();
    auto& physics = PhysicsSystem::Get();
    physics.Unregister(this);
    transform().RemoveObserver(this);
    _observing = false;
    // DestroyBody also destroys fixtures still attached, so it waits until the colliders have been
    // rehomed.
    physics.world().DestroyBody(dying);
}

void Rigidbody2D::ApplyEnabled() {
    if (!_simulated) return;
    // The transform may have changed while the body was out; syncing first lets enabling put its
    // fixtures into the broad phase at the right place.
    SyncTransform();
    _body->SetEnabled(true);
}

void Rigidbody2D::TakeOut() {
    // A body that is already out is skipped, so OnDisable after SetSimulated(false) does not end
    // its contacts twice.
    if (!_body->IsEnabled()) return;
    auto& physics = PhysicsSystem::Get();
    for (Collider2D* c : _colliders) physics.EndContactsOf(c);
    _body->SetEnabled(false);
    // Receivers run last, when the body is already disabled, because a callback may change this
    // object again.
    physics.DeliverContacts();
}

void Rigidbody2D::AddCollider(Collider2D* collider) { _colliders.push_back(collider); }

void Rigidbody2D::RemoveCollider(Collider2D* collider) { std::erase(_colliders, collider); }

void Rigidbody2D::RefreshMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    if (data.mass > 0) data.I *= _mass / data.mass;
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::TransformChanged() { PhysicsSystem::Get().Moved(this); }

void Rigidbody2D::SyncTransform() {
    uint32_t version = transform().version();
    // PullTransform records the version it wrote, so simulated motion that queued this body is not
    // sent back as a teleport.
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    _body->SetTransform(ToB2(transform().position()), transform().rotation() * Mathf::Deg2Rad);
    // SetTransform does not wake a sleeping body, which would otherwise not react at its new
    // place.
    _body->SetAwake(true);
}

void Rigidbody2D::BeginStep(float dt) {
    if (!_moveTarget) return;
    if (!_body->IsEnabled()) {  // kept for the step it is back in
        PhysicsSystem::Get().WillMove(this);
        return;
    }
    Vec2 target = *_moveTarget;
    // A target is used once; clearing it here lets a later MovePosition set a fresh one.
    _moveTarget.reset();
    b2Vec2 delta = ToB2(target) - _body->GetPosition();
    // Box2D moves a body at most b2_maxTranslation per step; a longer move (or a static body) jumps there.
    if (_body->GetType() == b2_staticBody || delta.Length() >= b2_maxTranslation) {
        _body->SetTransform(ToB2(target), _body->GetAngle());
        _body->SetAwake(true);
        return;
    }
    _velocityBeforeMove = FromB2(_body->GetLinearVelocity());
    // The velocity that covers delta in one step: 0.5 units at a dt of 0.02 gives 25 units per
    // second. Moving by velocity lets the body meet contacts on the way, which a jump would skip.
    _body->SetLinearVelocity((1.f / dt) * delta);
    _body->SetAwake(true);
}

void Rigidbody2D::EndStep() {
    // Empty when BeginStep jumped or put the move off, in which case the velocity was not touched.
    if (!_velocityBeforeMove) return;
    // Overwrites whatever the step left, so the speed of the move does not carry on into later
    // steps.
    _body->SetLinearVelocity(ToB2(*_velocityBeforeMove));
    _velocityBeforeMove.reset();
}

void Rigidbody2D::PullTransform() {
    // Static, disabled and sleeping bodies were not moved by the step, so their transforms and
    // versions are left alone.
    if (_body->GetType() == b2_staticBody || !_body->IsEnabled() || !_body->IsAwake()) return;
    Transform& t = transform();
    t.SetPosition(FromB2(_body->GetPosition()));
    // With fixed rotation the transform keeps its own angle instead of one converted to radians
    // and back.
    if (!_fixedRotation) t.SetRotation(_body->GetAngle() * Mathf::Rad2Deg);
    // Read after both writes, so that the recorded version includes them.
    _syncedVersion = t.version();
}

}  // namespace engine
