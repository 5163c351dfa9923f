#include "game/core/MessageManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"

namespace CustomMessage {

MessageManager::Entry* MessageManager::EventTable() {
    static std::array<Entry, kMessageNameCount> table;
    return table.data();
}

bool& MessageManager::InitFlag() {
    static bool isInit = false;
    return isInit;
}

bool MessageManager::isInit() { return InitFlag(); }

void MessageManager::InitMessage() {
    for (int i = 0; i < kMessageNameCount; ++i) {
        EventTable()[i].chain.reset();
        EventTable()[i].present = true;
    }
    InitFlag() = true;
}

void MessageManager::Cleanup(MessageName name) {
    if (Entry* entry = Find(name)) entry->chain.reset();
}

void MessageManager::Cleanup() {
    for (int i = 0; i < kMessageNameCount; ++i) EventTable()[i].chain.reset();
}

void MessageManager::PrintEventTable() {
    engine::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (int i = 0; i < kMessageNameCount; ++i) {
        const Entry& entry = EventTable()[i];
        if (!entry.present) continue;
        engine::Log::Info("\t\t\t{}\t\t{}", i, entry.chain ? entry.chain->TypeText() : std::string());
    }
    engine::Log::Info("\n");
}

size_t MessageManager::ListenerCount(MessageName name) {
    Entry* entry = Find(name);
    return entry && entry->chain ? entry->chain->size() : 0;
}

MessageManager::Entry* MessageManager::Find(MessageName name) {
    auto i = static_cast<int>(name);
    if (i < 0 || i >= kMessageNameCount || !EventTable()[i].present) return nullptr;
    return &EventTable()[i];
}

bool MessageManager::FailNotFound(const char* operation, MessageName name) {
    engine::Log::Error("MessageManager: cannot {} a listener for unknown message {}", operation, ToString(name));
    return false;
}

bool MessageManager::FailCast(const char* operation, MessageName name, const ListenerChain& chain,
                              const std::string& handlerType) {
    engine::Log::Error("MessageManager: cannot {} a listener for {}: unable to cast {} to {}", operation,
                       ToString(name), handlerType, chain.TypeText());
    return false;
}

ListenerException MessageManager::InconsistentAdd(MessageName name, const ListenerChain& chain,
                                                  const std::string& type) {
    return ListenerException(fmt::format(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
        "{1} and listener being added has type {2}",
        ToString(name), chain.TypeText(), type));
}

ListenerException MessageManager::InconsistentRemove(MessageName name, const ListenerChain& chain,
                                                     const std::string& type) {
    return ListenerException(fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
        "type {1} and listener being removed has type {2}",
        ToString(name), chain.TypeText(), type));
}

ListenerException MessageManager::RemovingUnknown(MessageName name) {
    return ListenerException(fmt::format(
        "Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
        ToString(name)));
}

ListenerException MessageManager::RemovingFromNull(MessageName name) {
    return ListenerException(fmt::format(
        "Attempting to remove listener with for event type \"{0}\" but current listener is null.", ToString(name)));
}

std::optional<BroadcastException> MessageManager::OnBroadcast(MessageName name) {
    if (!Find(name)) return BroadcastException("OnBroadcast Not found event type " + ToString(name));
    return std::nullopt;
}

BroadcastException MessageManager::CreateBroadcastSignatureException(MessageName name) {
    return BroadcastException(fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
        ToString(name)));
}

}  // namespace CustomMessage
