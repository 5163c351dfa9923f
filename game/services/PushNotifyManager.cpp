/*
 * Routes push notifications from the engine's inbox to callbacks. Awake claims the single instance
 * and installs a receiver that feeds HandleNotification. That runs the open callback if the game
 * was not active, then the broadcast callback for the "all" entry, then the listeners named by
 * data keys. The callbacks are static, so they outlast the component until removed or cleared.
 */
#include "game/services/PushNotifyManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PushInbox.h"
#include "game/core/Shared.h"

namespace GameScripts {

std::map<std::string, PushNotifyManager::ValueCallback>& PushNotifyManager::listReceiverCallback() {
    static game::Shared<std::map<std::string, ValueCallback>> callbacks;
    return callbacks.get();
}

void PushNotifyManager::HandleNotification(const std::string&, const std::optional<Data>& additionalData,
                                           bool isActive) {
    if (!isActive && openGameByNotify.get()) {
        // Called through a copy, so a callback that replaces or clears openGameByNotify does not
        // destroy itself while running.
        auto open = openGameByNotify.get();
        open();
    }
    if (!additionalData) return;
    if (auto all = additionalData->find("all"); all != additionalData->end() && broadcastMgsCustom.get()) {
        auto broadcast = broadcastMgsCustom.get();
        broadcast(all->second);
    }
    // The callbacks as they stand now: one that registers or removes another does not disturb this pass.
    std::vector<std::pair<std::string, ValueCallback>> calls;
    const auto& registered = listReceiverCallback();
    for (const auto& [key, value] : *additionalData)
        if (auto it = registered.find(key); it != registered.end() && it->second) calls.emplace_back(value, it->second);
    for (auto& [value, cb] : calls) cb(value);
}

bool PushNotifyManager::AddListenerNotify(const std::string& name, ValueCallback cb) {
    // try_emplace leaves an existing callback in place, so the first registration under a name
    // wins until it is removed.
    auto [it, added] = listReceiverCallback().try_emplace(name, std::move(cb));
    if (!added) engine::Log::Error("Push: a callback for \"{}\" is registered already; the new one is refused", name);
    return added;
}

void PushNotifyManager::RemoveListenerNotify(const std::string& name) { listReceiverCallback().erase(name); }

void PushNotifyManager::Clear() {
    listReceiverCallback().clear();
    openGameByNotify.get() = {};
    broadcastMgsCustom.get() = {};
}

void PushNotifyManager::Awake() {
    // A second copy fails the claim and removes itself before it can touch the receiver.
    if (!instance.Claim(this)) {
        Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::PushInbox::SetReceiver([](const engine::PushNotification& n) {
        HandleNotification(n.title, n.data, n.foreground);
    });
}

void PushNotifyManager::OnDestroy() {
    // That refused copy also ends up here; without this test its destruction would cut off the
    // live instance's receiver.
    if (instance.get() != this) return;
    engine::PushInbox::SetReceiver({});
    instance.Reset();
}

}  // namespace GameScripts
