#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Every live instance of a component type T (from its construction to its destruction), kept by the type itself,
// so that what is asked for every frame ("the tutorial overlay showing", "the gorgon on stage") needs no search
// through the world's objects, which costs a dynamic_cast on each of their components and an allocation.
// T derives from LiveInstances<T>.
template <typename T>
class LiveInstances {
public:
    // The first instance, in the world's order, whose object is awake (not dormant) and that passes `accept`: the
    // one a search of the world's objects would find first.
    template <typename Accept>
    static T* First(Accept&& accept) {
        T* first = nullptr;
        for (LiveInstances* live : List()) {
            T* t = static_cast<T*>(live);
            const GameObject* go = t->gameObject();
            if (!go || go->dormant() || !accept(*t)) continue;
            if (!first || go->worldIndex() < first->gameObject()->worldIndex()) first = t;
        }
        return first;
    }
    // As World::FindObjectOfType<T>(): the first whose object is active in the hierarchy.
    static T* FirstActive() {
        return First([](const T& t) { return t.gameObject()->activeInHierarchy(); });
    }
    // Each live instance, in construction order, whatever the state of its object.
    template <typename F>
    static void ForEach(F&& f) {
        for (LiveInstances* live : List()) f(*static_cast<T*>(live));
    }

protected:
    // The instance is kept as this base: T is not built yet while this runs.
    LiveInstances() { List().push_back(this); }
    LiveInstances(const LiveInstances&) = delete;
    LiveInstances& operator=(const LiveInstances&) = delete;
    ~LiveInstances() { std::erase(List(), this); }

private:
    static std::vector<LiveInstances*>& List() {
        static std::vector<LiveInstances*> list;
        return list;
    }
};

}  // namespace engine
