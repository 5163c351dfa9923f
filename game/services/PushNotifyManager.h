#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Instance.h"
#include "game/core/SharedValue.h"

namespace GameScripts {

// Hands the data of each received push notification to the callbacks registered under its keys. One per
// application: a later copy destroys itself; it survives scene changes and takes the platform's push inbox.
class PushNotifyManager : public engine::Component {
public:
    using Data = std::map<std::string, std::string>;
    using ValueCallback = std::function<void(const std::string&)>;

    static inline game::Instance<PushNotifyManager> instance;
    // Run when the application was opened from a notification.
    static inline game::SharedValue<std::function<void()>> openGameByNotify;
    // Run with the value of a notification's "all" data item.
    static inline game::SharedValue<ValueCallback> broadcastMgsCustom;

    // `additionalData` may be absent; `isActive`: the application was in the foreground. The message text is
    // not used. Callbacks are called from a copy taken first, so one may add or remove listeners safely.
    static void HandleNotification(const std::string& message, const std::optional<Data>& additionalData,
                                   bool isActive);
    // Registers the callback for data key `name`; a key already registered is refused with a log line.
    static bool AddListenerNotify(const std::string& name, ValueCallback cb);
    static void RemoveListenerNotify(const std::string& name);
    static size_t listenerCount() { return listReceiverCallback().size(); }
    // Forgets every callback (a new process state).
    static void Clear();

    PushNotifyManager() { _wantsUpdate = false; }
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, ValueCallback>& listReceiverCallback();
};

}  // namespace GameScripts
