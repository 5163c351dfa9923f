#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PushNotification {
    std::string title, body;
    std::optional<std::map<std::string, std::string>> data;  // absent when the payload carried none
    bool foreground = true;  // false: the player opened the app from this notification
};

// Received push notifications, handed to one receiver on the main thread on a later frame. The local service
// reads a JSON inbox file (an array of payloads, or one payload) and takes payloads posted by tests or tools:
//   {"title": "...", "body": "...", "data": {"key": "value"}, "foreground": false}
// Data values that are not text arrive as their JSON text. A malformed payload is logged and dropped.
class PushInbox {
public:
    using Receiver = std::function<void(const PushNotification&)>;

    // Notifications that arrive with no receiver wait for one.
    static void SetReceiver(Receiver receiver);
    static void Post(PushNotification notification);
    static bool PostJson(std::string_view payload);
    // Takes every payload out of the inbox file and empties it; returns how many were accepted.
    static int ReadInboxFile(const std::filesystem::path& path);

    static void Configure(std::string inboxPath, float pollSeconds);
    static void Update(float unscaledDt);
    static void Reset();

private:
    static void Deliver();

    static inline Receiver _receiver;
    static inline std::vector<PushNotification> _waiting;
    static inline std::filesystem::path _inboxPath;  // a path already, so polling it does not allocate
    static inline float _pollSeconds = 1, _pollLeft = 0;
};

}  // namespace engine
