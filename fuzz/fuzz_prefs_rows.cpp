// Rows of the stored progress as an old, edited or foreign build's file may hold them: the input is lines of
// "key<TAB>kind<TAB>value" put straight into the store's table, where the value "i:N" is stored as an integer,
// "f:X" as a real (nan, inf and 1e300 too), "t:..." as a text, "b:..." as a blob and anything else as NULL.
// The store then opens the file and every accessor of the progress reads it.
#include <sqlite3.h>

#include <charconv>
#include <cstdlib>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ProgressProbe.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

void BindValue(sqlite3_stmt* insert, std::string_view value) {
    const std::string_view tag = value.substr(0, 2), rest = value.size() > 2 ? value.substr(2) : std::string_view();
    if (tag == "i:") {
        int64_t n = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), n);
        sqlite3_bind_int64(insert, 3, n);
    } else if (tag == "f:") {
        sqlite3_bind_double(insert, 3, std::strtod(std::string(rest).c_str(), nullptr));
    } else if (tag == "t:") {
        sqlite3_bind_text64(insert, 3, rest.data(), rest.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (tag == "b:") {
        sqlite3_bind_blob64(insert, 3, rest.data(), rest.size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(insert, 3);
    }
}

void InsertRows(const fs::path& file, std::string_view rows) {
    sqlite3* db = nullptr;
    fuzz::Require(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "the store's new file opens");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    fuzz::Require(insert != nullptr, "the store's table takes rows");
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (std::string_view line : Split(rows, '\n')) {
        auto fields = Split(line, '\t');
        if (fields.size() != 3) continue;
        sqlite3_reset(insert);
        sqlite3_bind_text64(insert, 1, fields[0].data(), fields[0].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        sqlite3_bind_text64(insert, 2, fields[1].data(), fields[1].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        BindValue(insert, fields[2]);
        sqlite3_step(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::FixProgressClock();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::PlayerPrefs;
    const fs::path& folder = fuzz::ProgressFolder();
    fuzz::EmptyFolder(folder);
    // The store makes its own table, then the rows go in behind its back.
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("fuzzProbe", 0);
    fuzz::Require(PlayerPrefs::Save(), "a new store flushes");
    PlayerPrefs::Close();
    InsertRows(folder / engine::PrefsStore::kFileName, fuzz::Bytes(data, size));
    PlayerPrefs::Open(folder);
    fuzz::ProbeProgress();
    PlayerPrefs::Close();
    return 0;
}
