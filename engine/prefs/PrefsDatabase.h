#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<int32_t, float, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// The file behind the preferences store: one SQLite table of (key, kind, value).
// Commits use a rollback journal with synchronous=FULL, so a crash leaves the last committed state.
class PrefsDatabase {
public:
    // Opens or creates the store file. A file that is not a sound store is moved aside under a dated
    // name first. Returns null (with a log line) when no usable file can be had.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Reads every stored row; malformed rows are skipped with a log line.
    bool Load(PrefsMap& out) const;
    // Writes all rows in one transaction; on failure nothing is changed.
    bool Write(const std::vector<std::pair<const std::string*, const PrefsValue*>>& rows);

private:
    explicit PrefsDatabase(sqlite3* db) : _db(db) {}
    bool Prepare();
    bool Exec(const char* sql);
    void RollBackIfOpen();

    sqlite3* _db;
    sqlite3_stmt* _upsert = nullptr;
};

}  // namespace engine
