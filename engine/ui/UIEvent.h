#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners of an interface event (a click, a new value), called in the order they were added.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        _listeners.emplace_back(_nextId, std::move(listener));
        return _nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }

    // A listener may add or remove listeners (or destroy the sender); the ones present at the call all run.
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& [id, listener] : snapshot) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace engine
