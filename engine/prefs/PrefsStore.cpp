/*
 * Keeps preferences in a map that answers all reads, backed by a database that is loaded on Open
 * and written on Flush. A setter changes the map and records the key in the pending set; Flush
 * looks those keys up again, passes them on as one list of rows and then tells a process-wide
 * listener the path. Flush dereferences each lookup unchecked, so a pending key must have a value
 * in the map: Set fills both containers and Close empties both.
 */
#include "engine/prefs/PrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() = default;
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;

bool PrefsStore::Open(const std::filesystem::path& file) {
    Close();
    _path = file;
    _db = PrefsDatabase::Open(file);
    // A database that opens but fails to load is let go, and rows it may already have put into the
    // map are dropped, so no half-read contents remain.
    if (_db && !_db->Load(_values)) {
        _db.reset();
        _values.clear();
    }
    return _db != nullptr;
}

bool PrefsStore::OpenFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Close();
        Log::Error("prefs: no data folder is known; keeping progress in memory only");
        return false;
    }
    return Open(folder / kFileName);
}

void PrefsStore::Close() {
    _db.reset();
    _path.clear();
    _values.clear();
    _pending.clear();
}

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

template <typename T>
T PrefsStore::Get(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T{};
}

int32_t PrefsStore::GetInt(std::string_view key) const { return Get<int32_t>(key); }
float PrefsStore::GetFloat(std::string_view key) const { return Get<float>(key); }
std::string PrefsStore::GetString(std::string_view key) const { return Get<std::string>(key); }

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    auto it = _values.find(key);
    if (it == _values.end()) it = _values.emplace(std::string(key), PrefsValue{}).first;
    it->second = std::move(value);
    if (_pending.find(key) == _pending.end()) _pending.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

namespace {

std::function<void(const std::filesystem::path&)>& CommitListener() {
    // Built on first use and shared by all stores, which is why the setter is static.
    static std::function<void(const std::filesystem::path&)> listener;
    return listener;
}

}  // namespace

void PrefsStore::SetCommitListener(std::function<void(const std::filesystem::path&)> listener) {
    CommitListener() = std::move(listener);
}

bool PrefsStore::Flush() {
    if (_pending.empty()) return true;
    // With nothing to commit to, the values stay readable in the map and only the list of changed
    // keys is emptied. This counts as success.
    if (!_db) {
        _pending.clear();
        return true;
    }
    // The rows point into the pending set and the map instead of copying, so neither container may
    // change until Write has returned.
    std::vector<std::pair<const std::string*, const PrefsValue*>> rows;
    rows.reserve(_pending.size());
    for (const auto& key : _pending) rows.emplace_back(&key, &_values.find(key)->second);
    if (!_db->Write(rows)) return false;
    _pending.clear();
    if (CommitListener()) CommitListener()(_path);
    return true;
}

std::filesystem::path PrefsStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative XDG paths are to be ignored.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "fivefold";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the user's entry in the password database.
    if (!home || !home[0]) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !home[0]) return {};
    return std::filesystem::path(home) / ".local" / "share" / "fivefold";
}

}  // namespace engine
