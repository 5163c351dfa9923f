/*
 * Keeps a tree of 2D transforms whose world matrices are worked out on demand. The local setters
 * mark the whole subtree dirty, which raises versions and tells observers; LocalToWorld later
 * rebuilds a matrix from its parent's and caches it. The world-space setters convert through the
 * parent and end in the local ones.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// Goes down the subtree even where it is dirty already, so versions and observers register each
// change. The next link is read after the call, so TransformChanged must not remove its own
// observer.
void Transform::MarkDirty() {
    _dirty = true;
    ++_version;
    for (TransformObserver* o = _observers; o; o = o->_nextObserver) o->TransformChanged();
    for (Transform* c : _children) c->MarkDirty();
}

void Transform::AddObserver(TransformObserver* observer) {
    for (const TransformObserver* o = _observers; o; o = o->_nextObserver)
        if (o == observer) return;
    observer->_nextObserver = _observers;
    _observers = observer;
}

void Transform::RemoveObserver(TransformObserver* observer) {
    // Walks the links rather than the observers, so the head is unhooked in the same way as one
    // further on.
    for (TransformObserver** link = &_observers; *link; link = &(*link)->_nextObserver)
        if (*link == observer) {
            *link = observer->_nextObserver;
            observer->_nextObserver = nullptr;
            return;
        }
}

void Transform::SetLocalPosition(Vec2 p) {
    if (p == _localPosition) return;
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == _localRotation) return;
    _localRotation = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec2 s) {
    if (s == _localScale) return;
    _localScale = s;
    MarkDirty();
}

const Affine& Transform::LocalToWorld() const {
    if (_dirty) {
        Affine local = Affine::TRS(_localPosition, _localRotation, _localScale);
        // The parent's matrix is brought up to date first, by recursion. Under an unrotated,
        // unscaled parent at (10, 0), a local (2, 0) lands at (12, 0).
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

void Transform::SetPosition(Vec2 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    float r = _localRotation;
    for (Transform* p = _parent; p; p = p->_parent) r += p->_localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (_parent ? _parent->rotation() : 0.f));
}

Vec2 Transform::lossyScale() const {
    Vec2 s = _localScale;
    // Multiplies scales axis by axis and leaves rotation out of it.
    for (Transform* p = _parent; p; p = p->_parent) s = Vec2::Scale(s, p->_localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from this transform's own subtree, which would close a loop and make the
    // upward walks endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before relinking, as these values depend on the old parent.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    if (_parent) {
        auto& sib = _parent->_children;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
        // A world scale of 6 under a parent scale of 2 is stored as 3. A zero parent scale cannot
        // be divided out, so the world value is stored unchanged.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        _localRotation = worldRot - (parent ? parent->rotation() : 0.f);
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkDirty();
    _owner->OnParentChanged();
}

size_t Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& sib = _parent->_children;
    return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The size is taken after the erase: of three siblings two remain, so a huge index becomes 2,
    // the last place.
    sib.insert(sib.begin() + static_cast<long>(std::min(index, sib.size())), this);
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : _children)
        if (c->gameObject()->name() == childName) return c;
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == other) return true;
    return false;
}

}  // namespace engine
