/*
 * Each handle shares ownership of the object's token, not of the object, and looks through the
 * token's pointer at every use.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to an engine object: reads as empty once the object is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _token(object ? static_cast<const Object*>(object)->token() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return _token && _token->object ? static_cast<T*>(_token->object) : nullptr; }
    // Unchecked: an empty handle gives a null pointer, so test it first.
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Compares the objects as they are now, so two empty handles are equal whatever they once
    // referred to.
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { _token.reset(); }

private:
    std::shared_ptr<ObjectToken> _token;
};

}  // namespace engine
