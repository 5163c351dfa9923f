/*
 * Keeps a collider's Box2D fixtures on the right body and in step with its object. Enabling picks
 * a body, creates the fixtures, then registers the collider and starts observing its transform;
 * leaving undoes this and delivers the pending contact events last. A transform change is only
 * reported to the physics system, and the sync later decides between moving the body, rebuilding
 * the fixtures and switching bodies. Every rebuild destroys the old fixtures while `_body` still
 * points at the body that holds them. `_toBody`, saved at each build, tells the sync whether the
 * shape itself changed.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Broad-phase callback waking the body of every fixture met.
struct Waker {
    const b2World& world;
    bool QueryCallback(int32 proxyId) {
        // Static bodies ignore it.
        const_cast<b2Body*>(ProxyOf(world, proxyId)->fixture->GetBody())->SetAwake(true);
        // True keeps the tree query going; false would stop it at the first box met.
        return true;
    }
};

// The tolerance grows with the value, about 1e-5 near 0 and 0.001 at 100, so rounding in a
// recomputed matrix does not pass for a new shape and cost a rebuild.
bool Near(const Affine& p, const Affine& q) {
    auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.f + std::fabs(a)); };
    return close(p.a, q.a) && close(p.b, q.b) && close(p.c, q.c) && close(p.d, q.d) && close(p.tx, q.tx) &&
           close(p.ty, q.ty);
}
}  // namespace

Collider2D::Collider2D() { _wantsUpdate = false; }
Collider2D::~Collider2D() {
    if (_attached) transform().RemoveObserver(this);
}

int Collider2D::physicsLayer() const {
    int layer = gameObject()->layer;
    return layer >= 0 && layer < PhysicsLayers::Count ? layer : PhysicsLayers::Default;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    if (!_attached) {
        _isTrigger = trigger;
        return;
    }
    // A trigger and a solid collider touch in different ways: end the old pairs (told as what they were: a
    // trigger's exit, not a collision's), let new ones begin.
    auto& physics = PhysicsSystem::Get();
    physics.EndContactsOf(this);
    _isTrigger = trigger;
    // Sensor flag and density are both given at creation in AddFixture, so the fixtures are made
    // anew.
    DestroyFixtures();
    CreateFixtures();
    physics.DeliverContacts();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    for (b2Fixture* f : _fixtures) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    for (b2Fixture* f : _fixtures) f->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return m_Rigidbody.get(); }

// `_attached` comes first: `_body` is null after leaving.
bool Collider2D::inSimulation() const { return _attached && _body->IsEnabled(); }

Rect Collider2D::bounds() const {
    if (_fixtures.empty()) {
        Vec2 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first part replaces the zero box; combining with it would stretch the result to the
    // world origin.
    bool first = true;
    for (const b2Fixture* f : _fixtures)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, _body->GetTransform(), child);
            if (f->GetType() != b2Shape::e_circle) {  // Box2D pads polygons and edges with a skin
                b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
                part.lowerBound += skin;
                part.upperBound -= skin;
            }
            if (first) box = part;
            else box.Combine(part);
            first = false;
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : _fixtures)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Leave(); }

void Collider2D::OnDestroy() {
    if (_attached) Leave();
    if (_ownBody) PhysicsSystem::Get().world().DestroyBody(_ownBody);
    _ownBody = nullptr;
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    // Starts at the collider's own object; a Rigidbody2D without a live body is passed over and
    // the search goes on upwards.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->body()) return rb;
    return nullptr;
}

Affine Collider2D::ComputeToBody() const {
    const Transform& own = transform();
    const Transform& carrier = m_Rigidbody ? m_Rigidbody->transform() : own;
    // Box2D bodies carry no scale, so it is left out of the body's matrix and remains in the
    // result. With an unrotated collider at (10, 0), scale 2, offset (1, 0) and no Rigidbody2D,
    // the local origin goes to (12, 0) in the world and (2, 0) on the body.
    Affine body = Affine::TRS(carrier.position(), carrier.rotation(), {1, 1});
    return body.Inverse() * own.LocalToWorld() * Affine::TRS(_offset, 0, {1, 1});
}

void Collider2D::Attach() {
    Home(FindRigidbody());
    _attached = true;
    _syncedVersion = transform().version();
    CreateFixtures();
    PhysicsSystem::Get().Register(this);
    transform().AddObserver(this);
}

void Collider2D::Leave() {
    auto& physics = PhysicsSystem::Get();
    physics.Unregister(this);
    transform().RemoveObserver(this);
    physics.EndContactsOf(this);  // before the fixtures go, so Box2D's own end reports find nothing left
    DestroyFixtures();
    if (Rigidbody2D* rb = m_Rigidbody.get()) rb->RemoveCollider(this);
    m_Rigidbody.Reset();
    // Only switched off: PlaceOwnBody moves and reuses it if the collider is enabled again without
    // a Rigidbody2D.
    if (_ownBody) _ownBody->SetEnabled(false);
    _body = nullptr;
    _attached = false;
    // Delivery comes last so receivers find the collider already detached.
    physics.DeliverContacts();
}

// Expects `_fixtures` to be empty: destroying the static body also frees fixtures still on it,
// which would leave dangling pointers.
void Collider2D::Home(Rigidbody2D* rigidbody) {
    m_Rigidbody = rigidbody;
    if (rigidbody) {
        if (_ownBody) PhysicsSystem::Get().world().DestroyBody(_ownBody);
        _ownBody = nullptr;
        _body = rigidbody->body();
        rigidbody->AddCollider(this);
        return;
    }
    PlaceOwnBody();
    _body = _ownBody;
}

void Collider2D::PlaceOwnBody() {
    const Transform& t = transform();
    if (!_ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.position());
        def.angle = t.rotation() * Mathf::Deg2Rad;
        _ownBody = PhysicsSystem::Get().world().CreateBody(&def);
        return;
    }
    _ownBody->SetTransform(ToB2(t.position()), t.rotation() * Mathf::Deg2Rad);
    _ownBody->SetEnabled(true);
}

void Collider2D::Rehome() {
    Rigidbody2D* found = FindRigidbody();
    if (!_attached || found == m_Rigidbody.get()) return;
    // A rebuild, not a removal: pairs that still touch on the new body carry on without events.
    DestroyFixtures();
    if (Rigidbody2D* old = m_Rigidbody.get()) old->RemoveCollider(this);
    Home(found);
    CreateFixtures();
}

void Collider2D::TransformChanged() { PhysicsSystem::Get().Moved(this); }

void Collider2D::SyncTransform() {
    if (!_attached) return;
    // A new layer needs only new filter bits, so it is handled without touching the shapes.
    if (gameObject()->layer != _rawLayer) Refilter();
    uint32_t version = transform().version();
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    if (FindRigidbody() != m_Rigidbody.get()) return Rehome();
    if (_ownBody)
        _ownBody->SetTransform(ToB2(transform().position()), transform().rotation() * Mathf::Deg2Rad);
    // Moving a static object from (0, 0) to (5, 0) leaves this matrix alike, so the body moves and
    // its fixtures stay; doubling the scale, or moving a child relative to its Rigidbody2D,
    // changes it and rebuilds them.
    if (!Near(ComputeToBody(), _toBody)) ShapeChanged();
    else if (_ownBody) WakeNeighbours();  // a Rigidbody2D wakes its own body when it is moved
}

// Box2D only updates contacts of awake bodies: a static shape that appears or moves next to a sleeping body
// must wake it, or the pair would go unnoticed until something else does.
void Collider2D::WakeNeighbours() {
    if (_body->GetType() != b2_staticBody) {
        _body->SetAwake(true);
        return;
    }
    // A static body switched off (its Rigidbody2D is enabled after its colliders) has no boxes in the tree yet.
    if (!_body->IsEnabled()) return;
    Waker waker{PhysicsSystem::Get().world()};
    for (const b2Fixture* f : _fixtures)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            BroadPhaseOf(waker.world).Query(&waker, f->GetAABB(child));
}

void Collider2D::ShapeChanged() {
    if (!_attached) return;
    DestroyFixtures();
    CreateFixtures();
}

void Collider2D::Refilter() {
    if (!_attached) return;
    TakeLayer();
    b2Filter filter;
    // One bit per layer, so layer 3 gives 8; the 16-bit field is why layers stop at 15.
    filter.categoryBits = static_cast<uint16>(1u << _filterLayer);
    filter.maskBits = PhysicsSystem::Get().CollisionMask(_filterLayer);
    for (b2Fixture* f : _fixtures) f->SetFilterData(filter);
}

void Collider2D::TakeLayer() {
    // The raw value is kept so an out-of-range layer, say 20, does not look like a change at each
    // NeedsSync; filtering uses the replacement.
    _rawLayer = gameObject()->layer;
    int layer = physicsLayer();
    // Relayer needs the old layer, so `_filterLayer` is overwritten afterwards.
    if (layer != _filterLayer) PhysicsSystem::Get().Relayer(this, _filterLayer, layer);
    _filterLayer = layer;
}

void Collider2D::CreateFixtures() {
    if (int raw = gameObject()->layer; raw != physicsLayer())
        Log::Warning("Collider2D on \"{}\": layer {} is outside 0..15, using layer 0", gameObject()->name(),
                     raw);
    // AddFixture reads `_filterLayer`, so the layer is settled before any shape is built.
    TakeLayer();
    _toBody = ComputeToBody();
    BuildShapes(_toBody);
    if (Rigidbody2D* rb = m_Rigidbody.get()) rb->RefreshMass();
    WakeNeighbours();
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : _fixtures) _body->DestroyFixture(f);
    _fixtures.clear();
    if (Rigidbody2D* rb = m_Rigidbody.get()) rb->RefreshMass();
}

void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    // Box2D clones the shape, so callers may pass a local one.
    def.shape = &shape;
    def.density = _isTrigger ? 0.f : 1.f;  // mass follows solid area; the body's total is set by Rigidbody2D
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _isTrigger;
    def.filter.categoryBits = static_cast<uint16>(1u << _filterLayer);
    def.filter.maskBits = PhysicsSystem::Get().CollisionMask(_filterLayer);
    // Lets code that holds only a fixture get back to this collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(_body->CreateFixture(&def));
}

}  // namespace engine
