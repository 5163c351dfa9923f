#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/core/Callback.h"
#include "game/core/ListenerChain.h"
#include "game/core/MessageExceptions.h"
#include "game/core/MessageName.h"

namespace CustomMessage {

// The process-wide publish/subscribe bus. Listeners are called at once, in the order they were added,
// on the chain as it stood when the broadcast began.
class MessageManager {
public:
    MessageManager() = delete;

    // Appends `handler` to the chain of `name`; false (table unchanged, error logged) when the chain
    // has another signature.
    template <typename... Args>
    static bool AddListener(MessageName name, const Callback<Args...>& handler) {
        if (!isInit()) InitMessage();
        Entry* entry = Find(name);
        if (!entry) return FailNotFound("add", name);
        if (!entry->chain) entry->chain = std::make_unique<TypedChain<Args...>>();
        auto* chain = dynamic_cast<TypedChain<Args...>*>(entry->chain.get());
        if (!chain) return FailCast("add", name, *entry->chain, CallbackTypeName<Args...>());
        chain->Append(handler);
        return true;
    }

    // Takes out the last entry equal to `handler`; false (table unchanged, error logged) when the chain
    // has another signature. Removing a handler that is not there is no failure.
    template <typename... Args>
    static bool RemoveListener(MessageName name, const Callback<Args...>& handler) {
        Entry* entry = Find(name);
        if (!entry || !entry->chain) return true;
        auto* chain = dynamic_cast<TypedChain<Args...>*>(entry->chain.get());
        if (!chain) return FailCast("remove", name, *entry->chain, CallbackTypeName<Args...>());
        if (chain->RemoveLast(handler) && chain->empty()) entry->chain.reset();
        return true;
    }

    // Calls every listener of `name` whose chain has exactly this signature; anything else is a no-op.
    template <typename... Args>
    static void Broadcast(MessageName name, Args... args) {
        Entry* entry = Find(name);
        if (!entry || !entry->chain) return;
        auto* chain = dynamic_cast<TypedChain<Args...>*>(entry->chain.get());
        if (!chain) return;
        auto snapshot = chain->Snapshot();
        for (const auto& listener : *snapshot)
            if (listener.IsAlive()) listener(args...);
    }

    // Once per process: empties the table and enters every name with no listener.
    static void InitMessage();
    static bool isInit();
    static void Cleanup(MessageName name);
    static void Cleanup();
    static void PrintEventTable();

    // Number of listeners of `name` (0 when none); for diagnostics and tests.
    static size_t ListenerCount(MessageName name);

    // Signature checks; not used by add, remove or broadcast.
    template <typename... Args>
    static std::optional<ListenerException> OnListenerAdding(MessageName name, const Callback<Args...>&) {
        Entry* entry = Find(name);
        if (!entry) return ListenerException("OnListenerAdding Not found event type " + ToString(name));
        if (entry->chain && !dynamic_cast<TypedChain<Args...>*>(entry->chain.get()))
            return InconsistentAdd(name, *entry->chain, CallbackTypeName<Args...>());
        return std::nullopt;
    }
    template <typename... Args>
    static std::optional<ListenerException> OnListenerRemoving(MessageName name, const Callback<Args...>&) {
        Entry* entry = Find(name);
        if (!entry) return RemovingUnknown(name);
        if (!entry->chain) return RemovingFromNull(name);
        if (!dynamic_cast<TypedChain<Args...>*>(entry->chain.get()))
            return InconsistentRemove(name, *entry->chain, CallbackTypeName<Args...>());
        return std::nullopt;
    }
    static std::optional<BroadcastException> OnBroadcast(MessageName name);
    static BroadcastException CreateBroadcastSignatureException(MessageName name);

private:
    struct Entry {
        bool present = false;
        std::unique_ptr<ListenerChain> chain;  // none when empty
    };

    static Entry* Find(MessageName name);
    static Entry* EventTable();  // kMessageNameCount entries
    static bool& InitFlag();
    static bool FailNotFound(const char* operation, MessageName name);
    static bool FailCast(const char* operation, MessageName name, const ListenerChain& chain,
                         const std::string& handlerType);
    static ListenerException InconsistentAdd(MessageName name, const ListenerChain& chain, const std::string& type);
    static ListenerException InconsistentRemove(MessageName name, const ListenerChain& chain,
                                                const std::string& type);
    static ListenerException RemovingUnknown(MessageName name);
    static ListenerException RemovingFromNull(MessageName name);

};

}  // namespace CustomMessage
