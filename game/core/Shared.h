#pragma once
#include <cstdint>
#include <utility>

#include "game/core/SharedState.h"

namespace game {

// A value of the shared state reached through a static handle: `static inline Shared<Table> table;`, then
// `table.get()` is the current state's Table.
template <typename T>
class Shared {
public:
    T& get() const {
        if (_generation != SharedState::generation() || !_cached) {
            _cached = &SharedState::Current().Slot<T>(this);
            _generation = SharedState::generation();
        }
        return *_cached;
    }
    T* operator->() const { return &get(); }
    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const {
        return get()(std::forward<Args>(args)...);
    }

private:
    mutable T* _cached = nullptr;
    mutable uint64_t _generation = 0;
};

}  // namespace game
