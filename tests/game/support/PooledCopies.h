#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PooledObject.h"

namespace game_test {

// Active pooled copies named `name` (taken from a pool and not yet returned).
inline std::vector<engine::GameObject*> ActiveCopies(const std::string& name) {
    std::vector<CustomPool::PooledObject*> marks;
    engine::World::Get().FindObjectsOfType(marks);
    std::vector<engine::GameObject*> out;
    for (auto* m : marks)
        if (m->gameObject()->name() == name) out.push_back(m->gameObject());
    return out;
}

}  // namespace game_test
