#pragma once
#include "engine/core/Handle.h"
#include "game/core/PoolBase.h"
#include "game/core/PoolKey.h"

namespace CustomPool {

class PoolObjectManager;

// One authored pool of a manager: copies of a template, free copies kept inactive.
class ObjectPooling : public PoolBase {
public:
    PoolKey poolKey = PoolKey::None;

    // Destroys every free copy and empties the list; copies that are out are not touched.
    void DestroyAll() { DropFreeCopies(true); }
    // The manager that holds this pool; its copies carry it so they can be sent home.
    void SetManager(PoolObjectManager* manager);

protected:
    void OnPreloaded(engine::GameObject& copy) override { copy.SetActive(false); }
    void OnCreated(engine::GameObject& copy, bool activeIfInstance) override { copy.SetActive(activeIfInstance); }
    void OnTaken(engine::GameObject& /*copy*/) override {}
    void OnReturned(engine::GameObject& copy) override { copy.SetActive(false); }
    void Mark(PooledObject& marker) override;

private:
    engine::Handle<PoolObjectManager> _manager;
};

}  // namespace CustomPool
