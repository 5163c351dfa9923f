#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/TypeName.h"

namespace CustomMessage {

// The listeners of one message name; all of one signature, fixed by the first one.
class ListenerChain {
public:
    virtual ~ListenerChain() = default;
    virtual std::string TypeText() const = 0;
    virtual size_t size() const = 0;
};

template <typename... Args>
class TypedChain final : public ListenerChain {
public:
    using List = std::vector<Callback<Args...>>;

    std::string TypeText() const override { return CallbackTypeName<Args...>(); }

    // A broadcast holds the list it started with; a change made meanwhile goes to a fresh copy.
    std::shared_ptr<const List> Snapshot() const { return _list; }
    bool empty() const { return _list->empty(); }
    size_t size() const override { return _list->size(); }

    void Append(const Callback<Args...>& handler) { Writable().push_back(handler); }
    // Takes out the last entry equal to `handler`; false when there is none.
    bool RemoveLast(const Callback<Args...>& handler) {
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == handler) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<long>(i));
                return true;
            }
        }
        return false;
    }

private:
    List& Writable() {
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }
    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace CustomMessage
