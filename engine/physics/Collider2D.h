#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/MirrorList.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider's fixtures live on the nearest Rigidbody2D up its hierarchy, or,
// without one, on a static body of its own. Its shape follows the object's transform, lossy scale included: a
// change of scale, offset or size rebuilds the fixtures at the next step. Its physics layer is its object's
// `layer`.
//
// While it is enabled and its object active it is in the simulation (fixtures exist). Disabling or destroying
// it takes it out: every pair it was touching ends at once, with OnTriggerExit2D / OnCollisionExit2D sent to
// the other side (and to its own object when that is still active), so nobody keeps believing it is still
// inside.
class Collider2D : public Component, private TransformObserver {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    // Solid from above only: a body below its top surface, or moving up, passes through (ledges jumped onto
    // from below and run under).
    bool oneWay() const { return _oneWay; }
    void SetOneWay(bool oneWay) { _oneWay = oneWay; }

    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape; an empty box at the object's position while out of the simulation.
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // In the simulation: enabled, active, and on a body that is simulated.
    bool inSimulation() const;
    // The layer the fixtures are filtered with.
    int physicsLayer() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine side (PhysicsSystem, Rigidbody2D).
    // Cheap test run over every collider before each step and query: moved, rescaled or put on another layer.
    bool NeedsSync() const {
        const GameObject* go = gameObject();
        return _attached && (go->transform().version() != _syncedVersion || go->layer != _rawLayer);
    }
    void SyncTransform();
    // Moves the fixtures onto the nearest live Rigidbody2D above (or a static body of its own) if that
    // changed.
    void Rehome();
    void Refilter();
    const std::vector<b2Fixture*>& fixtures() const { return _fixtures; }
    MirrorSlot& mirrorSlot() { return _mirrorSlot; }
    // The layer its fixtures are filtered as (physicsLayer() as of the last sync), and its place in the physics'
    // list of that layer.
    int filterLayer() const { return _filterLayer; }
    size_t& layerSlot() { return _layerSlot; }

protected:
    // Subclasses add their Box2D shapes, mapping local points (offset already applied) through `toBody`.
    virtual void BuildShapes(const Affine& toBody) = 0;
    void AddFixture(const b2Shape& shape);
    // Size, radius or points changed: rebuild if in the simulation.
    void ShapeChanged();

private:
    void TransformChanged() override;
    void TakeLayer();  // filters as physicsLayer() from now on
    Rigidbody2D* FindRigidbody() const;
    Affine ComputeToBody() const;
    void Attach();
    void Leave();
    void Home(Rigidbody2D* rigidbody);
    void CreateFixtures();
    void DestroyFixtures();
    void PlaceOwnBody();
    void WakeNeighbours();

    bool _isTrigger = false;
    Vec2 _offset{};
    float _friction = 0.4f;
    float _bounciness = 0;
    bool _oneWay = false;

    Handle<Rigidbody2D> m_Rigidbody;
    b2Body* _body = nullptr;     // the body the fixtures are on
    b2Body* _ownBody = nullptr;  // static body used when no Rigidbody2D carries the collider
    std::vector<b2Fixture*> _fixtures;
    Affine _toBody{};
    uint32_t _syncedVersion = 0;
    int _filterLayer = 0;
    int _rawLayer = -1;  // the object's layer as last seen, valid or not
    MirrorSlot _mirrorSlot;
    size_t _layerSlot = SIZE_MAX;
    bool _attached = false;  // also: observing its transform
};

}  // namespace engine
