#pragma once
#include <optional>
#include <utility>

#include "game/core/Shared.h"

namespace game {

// A plain value of the shared state that reads and writes like a static field and starts from `initial` in
// every state: `static inline SharedValue<bool> isEnable{true};`, then `isEnable = false;` and
// `if (isEnable)`. A reset of the process (the end of the state) brings it back to `initial`.
template <typename T>
class SharedValue {
public:
    constexpr SharedValue() = default;
    constexpr explicit SharedValue(T initial) : _initial(std::move(initial)) {}

    T& get() const {
        std::optional<T>& value = _value.get();
        if (!value) value.emplace(_initial);
        return *value;
    }
    operator const T&() const { return get(); }  // NOLINT: reads like the field it stands for
    SharedValue& operator=(T value) {
        get() = std::move(value);
        return *this;
    }
    T* operator->() const { return &get(); }

private:
    T _initial{};
    Shared<std::optional<T>> _value;
};

}  // namespace game
