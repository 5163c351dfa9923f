#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "game/core/Callback.h"
#include "game/core/ListenerChain.h"
#include "game/core/MessageExceptions.h"
#include "game/core/MessageName.h"
#include "game/core/Shared.h"
#include "game/core/Subscription.h"

namespace CustomMessage {

// The game's publish/subscribe bus. Listeners are called at once, in the order they were added,
// on the chain as it stood when the broadcast began. Each message carries the argument types of its
// table entry (MessageName.h): a broadcast or a listener with other types does not compile.
class MessageManager {
public:
    MessageManager() = delete;

    // A listener that stays while the returned subscription lives; keep it as a field of the listening
    // component, and the listener ends with the component.
    template <MessageId Id, typename... Args>
    static Subscription Subscribe(Message<Id, Args...> message,
                                  const std::type_identity_t<Callback<Args...>>& handler) {
        const uint64_t key = Subscription::NextKey();
        Chain(message).Append(handler, key);
        return Subscription(Id, key);
    }

    // Appends `handler` to the chain of `message`; it stays until an equal handler is removed.
    template <MessageId Id, typename... Args>
    static void AddListener(Message<Id, Args...> message, const std::type_identity_t<Callback<Args...>>& handler) {
        Chain(message).Append(handler);
    }
    // Takes out the last entry equal to `handler`; removing a handler that is not there changes nothing.
    template <MessageId Id, typename... Args>
    static void RemoveListener(Message<Id, Args...> message, const std::type_identity_t<Callback<Args...>>& handler) {
        auto* chain = Existing(message);
        if (chain && chain->RemoveLast(handler)) DropIfEmpty(Id);
    }

    // Calls every listener of `message` with the arguments, converted to the message's own types.
    template <MessageId Id, typename... Args>
    static void Broadcast(Message<Id, Args...> message, std::type_identity_t<Args>... args) {
        auto* chain = Existing(message);
        if (!chain) return;
        auto snapshot = chain->Snapshot();
        for (const auto& entry : *snapshot)
            if (entry.callback.IsAlive()) entry.callback(args...);
    }

    // Once per process: empties the table and enters every name with no listener.
    static void InitMessage();
    static bool isInit();
    static void Cleanup(MessageId id);
    static void Cleanup();
    static void PrintEventTable();
    // Ends a subscription's listener; nothing when it is gone already.
    static void End(MessageId id, uint64_t key);

    // Number of listeners of `id` (0 when none); for diagnostics and tests.
    static size_t ListenerCount(MessageId id);

    // Signature checks of a handler against the chain of a place in the table, for diagnostics: the
    // typed messages make these mismatches impossible in the game's own code.
    template <typename... Args>
    static std::optional<ListenerException> OnListenerAdding(MessageId id, const Callback<Args...>&) {
        Entry* entry = Find(id);
        if (!entry) return ListenerException("OnListenerAdding Not found event type " + ToString(id));
        if (entry->chain && !dynamic_cast<TypedChain<Args...>*>(entry->chain.get()))
            return Inconsistent(id, *entry->chain, CallbackTypeName<Args...>(), "add", "added");
        return std::nullopt;
    }
    template <typename... Args>
    static std::optional<ListenerException> OnListenerRemoving(MessageId id, const Callback<Args...>&) {
        Entry* entry = Find(id);
        if (!entry) return RemovingUnknown(id);
        if (!entry->chain) return RemovingFromNull(id);
        if (!dynamic_cast<TypedChain<Args...>*>(entry->chain.get()))
            return Inconsistent(id, *entry->chain, CallbackTypeName<Args...>(), "remove", "removed");
        return std::nullopt;
    }
    static std::optional<BroadcastException> OnBroadcast(MessageId id);
    static BroadcastException CreateBroadcastSignatureException(MessageId id);

private:
    struct Entry {
        bool present = false;
        std::unique_ptr<ListenerChain> chain;  // none when empty
    };

    // The chain of a message, made when it has none. Only MessageName makes messages, one type for each
    // place, so the chain at a message's place is always of the message's own signature.
    template <MessageId Id, typename... Args>
    static TypedChain<Args...>& Chain(Message<Id, Args...>) {
        if (!isInit()) InitMessage();
        Entry& entry = *Find(Id);
        if (!entry.chain) entry.chain = std::make_unique<TypedChain<Args...>>();
        return static_cast<TypedChain<Args...>&>(*entry.chain);
    }
    template <MessageId Id, typename... Args>
    static TypedChain<Args...>* Existing(Message<Id, Args...>) {
        Entry* entry = Find(Id);
        return entry && entry->chain ? static_cast<TypedChain<Args...>*>(entry->chain.get()) : nullptr;
    }

    // The table of the shared state: it ends with the state (a reset of the process).
    struct Table {
        std::array<Entry, kMessageNameCount> entries;
        bool isInit = false;
    };
    static inline game::Shared<Table> _table;

    static Entry* Find(MessageId id);
    // An emptied chain becomes none.
    static void DropIfEmpty(MessageId id);
    // "Attempting to `verb` listener ... being `done` ...", for a handler of the wrong signature.
    static ListenerException Inconsistent(MessageId id, const ListenerChain& chain, const std::string& type,
                                          const char* verb, const char* done);
    static ListenerException RemovingUnknown(MessageId id);
    static ListenerException RemovingFromNull(MessageId id);
};

}  // namespace CustomMessage
