#pragma once
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace CustomMessage {

// A bus listener: a method bound to its receiving object, or a free function.
// Two callbacks are equal when they call the same method on the same object (or the same function),
// so a component removes exactly what it added by building the same callback again.
// A receiver that is an engine object is not called once it has been destroyed.
template <typename... Args>
class Callback {
public:
    using Function = void (*)(Args...);

    Callback() = default;
    Callback(void (*function)(Args...)) : _invoke(&CallFunction) { Store(function); }
    template <typename C, typename M, typename = std::enable_if_t<std::is_base_of_v<M, C>>>
    Callback(C* receiver, void (M::*method)(Args...)) : _receiver(static_cast<M*>(receiver)), _invoke(&CallMethod<M>) {
        Store(method);
        if constexpr (std::is_base_of_v<engine::Object, C>)
            if (receiver) _token = static_cast<const engine::Object*>(receiver)->token();
    }

    explicit operator bool() const { return _invoke != nullptr; }
    // False once an engine-object receiver has been destroyed.
    bool IsAlive() const { return _invoke && (!_token || _token->object); }
    void operator()(Args... args) const { _invoke(*this, args...); }

    bool operator==(const Callback& o) const {
        return _receiver == o._receiver && _invoke == o._invoke && std::memcmp(_target, o._target, kTargetSize) == 0;
    }

private:
    using Invoke = void (*)(const Callback&, Args...);
    // Big enough for a pointer to a member function of a class with single or multiple inheritance.
    static constexpr std::size_t kTargetSize = 2 * sizeof(void*);

    template <typename T>
    void Store(T target) {
        static_assert(sizeof(T) <= kTargetSize, "unsupported method pointer");
        std::memcpy(_target, &target, sizeof(T));
    }
    template <typename T>
    T Load() const {
        T target;
        std::memcpy(&target, _target, sizeof(T));
        return target;
    }
    static void CallFunction(const Callback& self, Args... args) { self.template Load<Function>()(args...); }
    template <typename M>
    static void CallMethod(const Callback& self, Args... args) {
        (static_cast<M*>(self._receiver)->*self.template Load<void (M::*)(Args...)>())(args...);
    }

    void* _receiver = nullptr;
    Invoke _invoke = nullptr;
    alignas(void*) unsigned char _target[kTargetSize] = {};
    std::shared_ptr<engine::ObjectToken> _token;
};

}  // namespace CustomMessage
