/*
 * Keeps the untyped side of the message bus: a fixed table with one entry for each message id,
 * holding a presence flag and an optional listener chain. The header's templates reach a chain
 * through Find and cast it to its typed form, while the functions here use only the ListenerChain
 * interface. Until InitMessage has run, which adding a first listener brings about, Find returns
 * null and a broadcast reaches no one.
 */
#include "game/core/MessageManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"

namespace CustomMessage {

bool MessageManager::isInit() { return _table->isInit; }

void MessageManager::InitMessage() {
    for (int i = 0; i < kMessageNameCount; ++i) {
        _table->entries[i].chain.reset();
        _table->entries[i].present = true;
    }
    _table->isInit = true;
}

void MessageManager::Cleanup(MessageId id) {
    // Only the chain goes; the entry stays present, so the message is still known and can gain
    // listeners again.
    if (Entry* entry = Find(id)) entry->chain.reset();
}

void MessageManager::Cleanup() {
    for (int i = 0; i < kMessageNameCount; ++i) _table->entries[i].chain.reset();
}

void MessageManager::PrintEventTable() {
    engine::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (int i = 0; i < kMessageNameCount; ++i) {
        const Entry& entry = _table->entries[i];
        if (!entry.present) continue;
        engine::Log::Info("\t\t\t{}\t\t{}", i, entry.chain ? entry.chain->TypeText() : std::string());
    }
    engine::Log::Info("\n");
}

void MessageManager::End(MessageId id, uint64_t key) {
    Entry* entry = Find(id);
    // A subscription can outlive its listener, for example after Cleanup; RemoveKey then returns
    // false and nothing changes.
    if (entry && entry->chain && entry->chain->RemoveKey(key)) DropIfEmpty(id);
}

void MessageManager::DropIfEmpty(MessageId id) {
    Entry* entry = Find(id);
    // A broadcast in progress is not disturbed by this, since its snapshot shares ownership of the
    // list and it no longer uses the chain.
    if (entry && entry->chain && entry->chain->size() == 0) entry->chain.reset();
}

size_t MessageManager::ListenerCount(MessageId id) {
    Entry* entry = Find(id);
    return entry && entry->chain ? entry->chain->size() : 0;
}

MessageManager::Entry* MessageManager::Find(MessageId id) {
    auto i = static_cast<int>(id);
    // The end marker has the value 7, equal to kMessageNameCount, so it is refused like any other
    // id out of range.
    if (i < 0 || i >= kMessageNameCount || !_table->entries[i].present) return nullptr;
    return &_table->entries[i];
}

ListenerException MessageManager::Inconsistent(MessageId id, const ListenerChain& chain, const std::string& type,
                                               const char* verb, const char* done) {
    // The placeholders are numbered because the text uses the arguments out of order: {3} is the
    // verb, such as "add", and {4} its "added" form.
    return ListenerException(fmt::format(
        "Attempting to {3} listener with inconsistent signature for event type {0}. Current listeners have type "
        "{1} and listener being {4} has type {2}",
        ToString(id), chain.TypeText(), type, verb, done));
}

ListenerException MessageManager::RemovingUnknown(MessageId id) {
    return ListenerException(fmt::format(
        "Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
        ToString(id)));
}

ListenerException MessageManager::RemovingFromNull(MessageId id) {
    return ListenerException(fmt::format(
        "Attempting to remove listener with for event type \"{0}\" but current listener is null.", ToString(id)));
}

std::optional<BroadcastException> MessageManager::OnBroadcast(MessageId id) {
    // Only the entry's presence counts; a known message without listeners is no error.
    if (!Find(id)) return BroadcastException("OnBroadcast Not found event type " + ToString(id));
    return std::nullopt;
}

BroadcastException MessageManager::CreateBroadcastSignatureException(MessageId id) {
    return BroadcastException(fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
        ToString(id)));
}

}  // namespace CustomMessage
