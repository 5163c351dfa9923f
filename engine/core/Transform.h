#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// Hears when a transform's world matrix may have changed (its own or a parent's move), so that a system
// mirroring many transforms (physics) can queue the few that moved instead of polling them all. An observer
// watches at most one transform at a time.
class TransformObserver {
public:
    virtual void TransformChanged() = 0;

protected:
    TransformObserver() = default;
    TransformObserver(const TransformObserver&) = delete;
    TransformObserver& operator=(const TransformObserver&) = delete;
    ~TransformObserver() = default;

private:
    friend class Transform;
    TransformObserver* _nextObserver = nullptr;
};

// Position, rotation (degrees, counter-clockwise) and scale of a game object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _owner; }

    Vec2 localPosition() const { return _localPosition; }
    float localRotation() const { return _localRotation; }
    Vec2 localScale() const { return _localScale; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    Vec2 position() const { return LocalToWorld().Apply({}); }
    void SetPosition(Vec2 world);
    float rotation() const;  // world rotation in degrees
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    const Affine& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    Transform* parent() const { return _parent; }
    // Re-parents; with worldPositionStays the object keeps its place in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return _children.size(); }
    Transform* GetChild(size_t i) const { return _children[i]; }
    const std::vector<Transform*>& children() const { return _children; }
    Transform* Find(const std::string& childName) const;  // direct children only
    bool IsChildOf(const Transform* other) const;
    // Its place among its parent's children (0 without a parent). The interface draws children in this order,
    // so the last one is on top and is hit first.
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);  // past the end: last
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Changes whenever the world matrix may have changed (for systems that mirror transforms, like physics).
    uint32_t version() const { return _version; }
    // Observers are told of every change until removed; remove one before it or this transform goes.
    void AddObserver(TransformObserver* observer);
    void RemoveObserver(TransformObserver* observer);

private:
    friend class World;
    void MarkDirty();

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec2 _localPosition{};
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    mutable Affine _world{};
    mutable bool _dirty = true;
    uint32_t _version = 1;
    TransformObserver* _observers = nullptr;  // an intrusive list: adding one allocates nothing
};

}  // namespace engine
