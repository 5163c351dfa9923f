#pragma once
#include "engine/core/GameObject.h"
#include "game/core/ObjectPooling.h"

namespace CustomPool {

// A pool of copies of a component T, set up by code: it hands out and takes back the component
// of each copy.
template <typename T>
class ComponentPooling {
public:
    void Init(const engine::Template& tmpl, int preload, bool canGrow, engine::GameObject* spawnParent) {
        _pool.m_template = tmpl;
        _pool.preloadAmount = preload;
        _pool.autoInstance = canGrow;
        _pool.Init(spawnParent);
    }
    T* Spawn(bool activeIfInstance) {
        engine::GameObject* copy = _pool.Spawn(activeIfInstance);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    void Despawn(T* copy) {
        if (copy) _pool.Despawn(copy->gameObject());
    }
    int Count() const { return _pool.Count(); }
    const std::vector<engine::Handle<engine::GameObject>>& listObjects() const { return _pool.listObjects(); }
    bool autoInstance() const { return _pool.autoInstance; }
    int preloadAmount() const { return _pool.preloadAmount; }
    const engine::Template& m_template() const { return _pool.m_template; }
    engine::GameObject* spawnParent() const { return _pool.spawnParent(); }

private:
    ObjectPooling _pool;
};

}  // namespace CustomPool
