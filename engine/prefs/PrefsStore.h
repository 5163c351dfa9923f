#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsDatabase.h"

namespace engine {

// Key-value preferences with integer, float and text values. Reads and writes work on memory;
// Flush() commits every pending write in one transaction. Absent keys (or keys of another kind)
// read as 0, 0.0 and "". Without an opened file the store lives in memory only.
class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    PrefsStore();
    ~PrefsStore();
    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;

    // Replaces the contents with those of `file`, creating it when needed. Returns false (and keeps
    // an empty in-memory store) when no file could be used.
    bool Open(const std::filesystem::path& file);
    // Opens kFileName inside `folder`.
    bool OpenFolder(const std::filesystem::path& folder);
    // Detaches from the file; pending writes that were not flushed are dropped.
    void Close();
    bool IsPersistent() const { return _db != nullptr; }
    const std::filesystem::path& Path() const { return _path; }

    bool HasKey(std::string_view key) const;
    int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Commits all pending writes at once. On failure they stay pending for the next flush.
    bool Flush();
    size_t PendingCount() const { return _pending.size(); }
    // Every key with its value, in key order (for dumps and replays).
    const PrefsMap& values() const { return _values; }

    // Told the file's path after every flush that committed rows to it, by any store (the browser build
    // copies the data folder to lasting storage then). One listener; an empty one removes it.
    static void SetCommitListener(std::function<void(const std::filesystem::path&)> listener);

    // $XDG_DATA_HOME/fivefold, else ~/.local/share/fivefold; empty when neither can be found.
    static std::filesystem::path DefaultFolder();

private:
    template <typename T>
    T Get(std::string_view key) const;
    void Set(std::string_view key, PrefsValue value);

    std::unique_ptr<PrefsDatabase> _db;
    std::filesystem::path _path;
    PrefsMap _values;
    std::set<std::string, std::less<>> _pending;
};

}  // namespace engine
