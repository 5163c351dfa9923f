/*
 * Keeps the free copies of a template on a stack and makes more on demand. Init gives the pool a
 * fresh id and preloads it, Spawn pops a copy or creates one, and Despawn checks the marker's id
 * and free flag before pushing the copy back. Derived classes decide through the hooks what
 * happens to a copy at each step. Init has to run first, because a pool with id 0 owns nothing and
 * refuses every return.
 */
#include "game/core/PoolBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/PooledObject.h"

namespace CustomPool {

namespace {
uint64_t g_nextPoolId = 1;
}

void PoolBase::Init(engine::GameObject* spawnParent) {
    m_spawnParent = spawnParent;
    _listObjects.clear();
    // A negative preloadAmount counts as 0 here; cast straight to size_t it would ask for an
    // enormous reserve.
    _listObjects.reserve(static_cast<size_t>(std::max(preloadAmount, 0)));
    _copies = 0;
    _poolId = g_nextPoolId++;
    for (int i = 0; i < preloadAmount; ++i) {
        engine::GameObject* copy = CreateCopy();
        if (!copy) return;
        OnPreloaded(*copy);
        copy->GetComponent<PooledObject>()->isFree = true;
        _listObjects.emplace_back(copy);
    }
}

engine::GameObject* PoolBase::Spawn(bool activeIfInstance) {
    while (!_listObjects.empty()) {
        engine::GameObject* copy = _listObjects.back().get();
        _listObjects.pop_back();
        if (!copy || copy->destroyRequested()) continue;  // destroyed while it was free
        copy->GetComponent<PooledObject>()->isFree = false;
        OnTaken(*copy);
        return copy;
    }
    if (!autoInstance) return nullptr;
    engine::GameObject* copy = CreateCopy();
    // activeIfInstance reaches new copies only; a reused one goes through OnTaken without it.
    if (copy) OnCreated(*copy, activeIfInstance);
    return copy;
}

bool PoolBase::Despawn(engine::GameObject* copy) {
    if (!copy) return false;
    auto* marker = copy->GetComponent<PooledObject>();
    // An object without a marker is taken in as this pool's own; its new marker starts as not
    // free, so after Init both checks below pass.
    if (!marker) marker = &Adopt(*copy);
    if (!Owns(*marker)) {
        engine::Log::Warning("Pool: {} belongs to another pool and was not taken back", copy->name());
        return false;
    }
    if (marker->isFree) {
        engine::Log::Warning("Pool: {} was returned twice; the second return is ignored", copy->name());
        return false;
    }
    // Set before the hook runs, so a second return made from inside OnReturned is refused.
    marker->isFree = true;
    OnReturned(*copy);
    _listObjects.emplace_back(copy);
    return true;
}

int PoolBase::Count() const {
    int n = 0;
    for (auto& h : _listObjects)
        if (h) ++n;
    return n;
}

void PoolBase::DropFreeCopies(bool destroy) {
    if (destroy)
        for (auto& h : _listObjects) engine::Object::Destroy(h.get());
    // The min keeps the unsigned count from wrapping below zero.
    _copies -= std::min(_copies, _listObjects.size());
    _listObjects.clear();
}

engine::GameObject* PoolBase::CreateCopy() {
    if (!m_template) {
        engine::Log::Error("Pool: no template to copy (\"{}\")", m_template.path());
        return nullptr;
    }
    engine::GameObject* parent = m_spawnParent.get();
    engine::GameObject* copy = m_template.Instantiate(parent ? &parent->transform() : nullptr);
    if (copy) Adopt(*copy);
    return copy;
}

PooledObject& PoolBase::Adopt(engine::GameObject& copy) {
    Counted();
    auto* marker = copy.AddComponent<PooledObject>();
    marker->poolId = _poolId;
    Mark(*marker);
    return *marker;
}

// One more copy belongs to the pool: the free list makes room for it now, while the pool grows anyway, so
// taking copies back in steady play never allocates.
void PoolBase::Counted() {
    ++_copies;
    // Doubling keeps regrowth rare: with room for 4, the fifth copy reserves 8 and the next three
    // need nothing.
    if (_listObjects.capacity() < _copies) _listObjects.reserve(std::max(_copies, 2 * _listObjects.capacity()));
}

bool PoolBase::Owns(const PooledObject& marker) const { return _poolId != 0 && marker.poolId == _poolId; }

}  // namespace CustomPool
