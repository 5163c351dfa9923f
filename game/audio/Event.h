#pragma once
#include <algorithm>
#include <vector>

#include "game/core/Callback.h"

namespace game {

// A multicast event: handlers are added and removed by value (the same method on the same object),
// and raising it calls each live handler once, in the order added. A handler may add or remove
// handlers while it runs; that takes effect from the next raise.
template <typename... Args>
class Event {
public:
    using Handler = CustomMessage::Callback<Args...>;

    void Add(const Handler& handler) { _handlers.push_back(handler); }
    // Removes the last entry equal to `handler`; false when there is none.
    bool Remove(const Handler& handler) {
        auto it = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (it == _handlers.rend()) return false;
        _handlers.erase(std::next(it).base());
        return true;
    }
    void Invoke(Args... args) const {
        // The handlers as they stood when the raise began. The copy keeps its room between raises (an enemy's
        // health raises on every hit); a raise from inside a handler takes a copy of its own.
        if (_raising) {
            const auto snapshot = _handlers;
            for (const auto& h : snapshot)
                if (h.IsAlive()) h(args...);
            return;
        }
        _raising = true;
        _snapshot.assign(_handlers.begin(), _handlers.end());
        for (const auto& h : _snapshot)
            if (h.IsAlive()) h(args...);
        _raising = false;
    }
    bool empty() const { return _handlers.empty(); }
    size_t size() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    std::vector<Handler> _handlers;
    mutable std::vector<Handler> _snapshot;
    mutable bool _raising = false;
};

}  // namespace game
