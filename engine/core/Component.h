#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Behaviour attached to a game object, driven by the engine's life cycle:
// Awake once when first active, OnEnable/OnDisable with activation, Start before the first Update,
// Update/LateUpdate every frame, FixedUpdate every fixed step, OnDestroy at the end of the frame it was destroyed in.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs a routine owned by this component; it stops when the object is deactivated or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // Every fixed step after the one that delivered the enter, while the pair (one side a trigger) still
    // overlaps.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Engine components that need no per-frame call switch this off in their constructor.
    bool wantsUpdate() const { return _wantsUpdate; }
    uint32_t activationEpoch() const { return _activationEpoch; }

protected:
    bool _wantsUpdate = true;

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable has run without a matching OnDisable
    int _updateIndex = -1;
    uint32_t _activationEpoch = 0;
};

}  // namespace engine


// Component::GetComponent is defined with GameObject.
#include "engine/core/GameObject.h"
