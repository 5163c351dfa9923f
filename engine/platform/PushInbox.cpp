/*
 * Turns JSON payloads into notifications and passes them to the receiver through a waiting list.
 * Update polls the inbox file, ReadInboxFile splits it into payloads, PostJson checks each one,
 * and Post queues it and asks MainThread to run Deliver. The list has no lock of its own, so these
 * calls belong on the main thread.
 */
#include "engine/platform/PushInbox.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/platform/MainThread.h"

namespace engine {

namespace {

using nlohmann::json;

// A missing key is fine and leaves the text empty; false means the key is there with something
// other than text, null included.
bool ReadText(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<PushNotification> Reject(std::string& why, const char* reason) {
    why = reason;
    return std::nullopt;
}

std::optional<PushNotification> FromJson(const json& j, std::string& why) {
    if (!j.is_object()) return Reject(why, "not an object");
    PushNotification n;
    if (!ReadText(j, "title", n.title) || !ReadText(j, "body", n.body))
        return Reject(why, "title and body must be text");
    if (auto it = j.find("foreground"); it != j.end()) {
        if (!it->is_boolean()) return Reject(why, "foreground must be true or false");
        n.foreground = it->get<bool>();
    }
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) return Reject(why, "data must be an object");
        // An empty object still gives a map, so "data": {} differs from no data. A value of 5
        // arrives as "5", the same as the text "5".
        auto& data = n.data.emplace();
        for (auto& [key, value] : it->items())
            data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return n;
}

}  // namespace

void PushInbox::SetReceiver(Receiver receiver) {
    _receiver = std::move(receiver);
    // Deliver may already be queued for these; a second run finds the list empty and does nothing.
    if (_receiver && !_waiting.empty()) MainThread::Post(Deliver);
}

void PushInbox::Post(PushNotification notification) {
    _waiting.push_back(std::move(notification));
    MainThread::Post(Deliver);
}

void PushInbox::Deliver() {
    if (!_receiver) return;
    std::vector<PushNotification> batch;
    // The list is swapped out first because the receiver may post again, which would otherwise
    // grow the vector during the loop.
    batch.swap(_waiting);
    for (auto& n : batch) {
        if (_receiver)
            _receiver(n);
        else
            _waiting.push_back(std::move(n));  // the receiver went away mid-batch
    }
}

bool PushInbox::PostJson(std::string_view payload) {
    json j = json::parse(payload.begin(), payload.end(), nullptr, false);
    std::string why = "not JSON";
    auto n = j.is_discarded() ? std::nullopt : FromJson(j, why);
    if (!n) {
        Log::Warning("Push: malformed notification dropped ({})", why);
        return false;
    }
    Post(std::move(*n));
    return true;
}

int PushInbox::ReadInboxFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return 0;
    // Moved aside before reading, so a payload written meanwhile lands in a fresh inbox and each is read
    // once. Only a regular file is taken: a pipe or a device would block the game or never end.
    if (!OutsideFile::RegularOrAbsent(path, "Push inbox")) return 0;
    std::filesystem::path taken = path;
    // The name is extended in place, so the file stays in its folder and the rename does not cross
    // file systems.
    taken += ".taken";
    std::filesystem::rename(path, taken, ec);
    if (ec) {
        Log::Warning("Push: inbox {} cannot be taken: {}", path.string(), ec.message());
        return 0;
    }
    auto file = OutsideFile::Read(taken, OutsideFile::kPushInboxLimit, "Push inbox");
    // Removed before parsing, so a malformed inbox is reported once and not again at every poll.
    std::filesystem::remove(taken, ec);
    if (!file.ok() || file.text.find_first_not_of(" \t\r\n") == std::string::npos) return 0;
    json j = json::parse(file.text, nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("Push: inbox {} is not JSON; dropped", path.string());
        return 0;
    }
    if (!j.is_array()) j = json::array({j});
    int accepted = 0;
    // Each item is checked on its own: of three payloads with one bad title, two are posted and 2
    // is returned.
    for (auto& item : j) accepted += PostJson(item.dump()) ? 1 : 0;
    return accepted;
}

void PushInbox::Configure(std::string inboxPath, float pollSeconds) {
    _inboxPath = std::move(inboxPath);
    _pollSeconds = std::max(0.05f, pollSeconds);
    // A zero wait makes the next Update read the inbox at once.
    _pollLeft = 0;
}

void PushInbox::Update(float unscaledDt) {
    if (_inboxPath.empty() || (_pollLeft -= unscaledDt) > 0) return;
    // The wait is set afresh, not added to, so a 3 s frame with a 1 s interval causes one read,
    // not three.
    _pollLeft = _pollSeconds;
    ReadInboxFile(_inboxPath);
}

void PushInbox::Reset() {
    _receiver = {};
    _waiting.clear();
    _inboxPath.clear();
}

}  // namespace engine
