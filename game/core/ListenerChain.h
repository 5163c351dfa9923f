#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/TypeName.h"

namespace CustomMessage {

// The listeners of one message; all of its signature.
class ListenerChain {
public:
    virtual ~ListenerChain() = default;
    virtual std::string TypeText() const = 0;
    virtual size_t size() const = 0;
    // Takes out the entry a subscription added; false when it is gone already.
    virtual bool RemoveKey(uint64_t key) = 0;
};

template <typename... Args>
class TypedChain final : public ListenerChain {
public:
    struct Entry {
        Callback<Args...> callback;
        uint64_t key;  // the subscription that owns it; 0 for a listener added by hand
    };
    using List = std::vector<Entry>;

    std::string TypeText() const override { return CallbackTypeName<Args...>(); }

    // A broadcast holds the list it started with; a change made meanwhile goes to a fresh copy.
    std::shared_ptr<const List> Snapshot() const { return _list; }
    bool empty() const { return _list->empty(); }
    size_t size() const override { return _list->size(); }

    void Append(const Callback<Args...>& handler, uint64_t key = 0) { Writable().push_back({handler, key}); }
    // Takes out the last entry equal to `handler`; false when there is none.
    bool RemoveLast(const Callback<Args...>& handler) {
        for (size_t i = _list->size(); i-- > 0;)
            if ((*_list)[i].callback == handler) return Erase(i);
        return false;
    }
    bool RemoveKey(uint64_t key) override {
        for (size_t i = 0; i < _list->size(); ++i)
            if ((*_list)[i].key == key) return Erase(i);
        return false;
    }

private:
    bool Erase(size_t i) {
        List& list = Writable();
        list.erase(list.begin() + static_cast<long>(i));
        return true;
    }
    List& Writable() {
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }
    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace CustomMessage
