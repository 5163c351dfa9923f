#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)), _transform(this) {}

GameObject::~GameObject() { _components.clear(); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    if (!_dormant && _activeInHierarchy) World::Get().WakeComponent(raw);
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    Transform* p = _transform.parent();
    RefreshActivation(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActivation(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    auto& world = World::Get();
    if (!_dormant) {
        // Components may add components while being woken: walk by index.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->destroyRequested() && now) continue;
            if (now) {
                world.WakeComponent(c);
            } else {
                ++c->_activationEpoch;
                if (c->_live) world.DisableComponent(c);
            }
            if (_activeInHierarchy != now) return;  // a hook flipped us back; that call finished the job
        }
    }
    for (size_t i = 0; i < _transform.childCount(); ++i) _transform.GetChild(i)->gameObject()->RefreshActivation(now);
}

// A moved object keeps its scene: a stage's boss shot hung under the persistent camera rig still leaves with
// the stage. Only DontDestroyOnLoad moves an object (and everything under it) to another scene.
void GameObject::OnParentChanged() {
    Transform* p = _transform.parent();
    RefreshActivation(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* c : _transform.children()) c->gameObject()->SetSceneRecursive(scene);
}

void GameObject::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    root->_transform.SetParent(nullptr);
    root->SetSceneRecursive(World::Get().persistentScene());
}

}  // namespace engine
