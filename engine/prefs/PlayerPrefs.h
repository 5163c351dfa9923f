#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The process-wide preferences store the game reads and writes. Until Open() succeeds it keeps
// everything in memory only.
class PlayerPrefs {
public:
    // Opens the store file inside `dataFolder` (the user's data folder or the --data-dir override).
    static bool Open(const std::filesystem::path& dataFolder = PrefsStore::DefaultFolder());
    // Detaches from the file; unflushed writes are dropped and an empty in-memory store remains.
    static void Close();
    static PrefsStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int32_t GetInt(std::string_view key) { return Store().GetInt(key); }
    static float GetFloat(std::string_view key) { return Store().GetFloat(key); }
    static std::string GetString(std::string_view key) { return Store().GetString(key); }
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    // The explicit flush.
    static bool Save() { return Store().Flush(); }
};

}  // namespace engine
