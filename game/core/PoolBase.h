#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace CustomPool {

class PooledObject;

// A stack of ready-made copies of one object template. The last copy returned is the first handed out;
// copies that are out are not tracked, but each one knows its pool, and one that is already free is
// never taken back a second time.
class PoolBase {
public:
    virtual ~PoolBase() = default;

    bool autoInstance = true;  // may create a new copy when no free copy is left
    int preloadAmount = 1;
    engine::Template m_template;

    // Remembers the parent, empties the free list and creates preloadAmount copies under the parent.
    void Init(engine::GameObject* spawnParent);
    // Pops the last free copy, or creates one when allowed; none when the pool is empty and may not grow.
    engine::GameObject* Spawn(bool activeIfInstance);
    // Gives a copy back; copies of other pools and copies already free are refused with a log line.
    bool Despawn(engine::GameObject* copy);

    int Count() const;
    const std::vector<engine::Handle<engine::GameObject>>& listObjects() const { return _listObjects; }
    engine::GameObject* spawnParent() const { return m_spawnParent.get(); }

protected:
    virtual void OnPreloaded(engine::GameObject& copy) = 0;
    virtual void OnCreated(engine::GameObject& copy, bool activeIfInstance) = 0;
    virtual void OnTaken(engine::GameObject& copy) = 0;
    virtual void OnReturned(engine::GameObject& copy) = 0;
    virtual void Mark(PooledObject& /*marker*/) {}
    void DropFreeCopies(bool destroy);

private:
    engine::GameObject* CreateCopy();
    PooledObject& Adopt(engine::GameObject& copy);
    bool Owns(const PooledObject& marker) const;

    void Counted();

    engine::Handle<engine::GameObject> m_spawnParent;
    std::vector<engine::Handle<engine::GameObject>> _listObjects;  // room for every copy: a return never grows it
    size_t _copies = 0;                                            // made or adopted, free or out
    uint64_t _poolId = 0;
};

}  // namespace CustomPool
