#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace GameScripts {

// A plain multicast list of (owner, function) pairs, called in the order they were added. The quest reports
// come every frame, so a raise is a loop over a short list and nothing else.
template <typename... Args>
class OwnerEvent {
public:
    using Receiver = void (*)(void* owner, Args...);

    void operator()(Args... args) const {
        for (size_t i = 0; i < _receivers.size(); ++i) _receivers[i].receiver(_receivers[i].owner, args...);
    }
    void Add(void* owner, Receiver receiver) { _receivers.push_back({owner, receiver}); }
    // Takes out the last entry added with this owner and function.
    void Remove(void* owner, Receiver receiver) {
        auto it = std::find_if(_receivers.rbegin(), _receivers.rend(),
                               [&](const Entry& e) { return e.owner == owner && e.receiver == receiver; });
        if (it != _receivers.rend()) _receivers.erase(std::next(it).base());
    }
    size_t size() const { return _receivers.size(); }
    void Clear() { _receivers.clear(); }

private:
    struct Entry {
        void* owner;
        Receiver receiver;
    };
    std::vector<Entry> _receivers;
};

}  // namespace GameScripts
