#pragma once
#include <cstddef>

#include "engine/core/Handle.h"
#include "game/core/Shared.h"

namespace game {

// A singleton's instance handle, kept in the shared state so that it ends with it:
// `static inline game::Instance<GameController> instance;`, read and set as the weak handle it holds.
template <typename T>
class Instance {
public:
    T* get() const { return _handle.get().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // A handle of its own to the same object.
    operator engine::Handle<T>() const { return _handle.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    Instance& operator=(T* object) {
        _handle.get() = object;
        return *this;
    }
    void Reset() { _handle.get().Reset(); }
    // Makes `self` the instance, unless another one holds the place and is not on its way out: then false,
    // and `self` is the one to go.
    bool Claim(T* self) {
        if (T* held = get(); held && held != self && !held->destroyRequested()) return false;
        *this = self;
        return true;
    }

private:
    Shared<engine::Handle<T>> _handle;
};

}  // namespace game
