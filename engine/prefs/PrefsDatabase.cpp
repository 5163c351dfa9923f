/*
 * Opens, checks, reads and writes the SQLite file behind the preferences. Open runs the checks in
 * a fixed order: file types, header bytes, then integrity and layout through a connection. A
 * broken file is moved aside and replaced by a new one, while a file that merely cannot be read
 * now is left in place and Open returns null. Prepare then creates the table and the one upsert
 * statement that Write reuses for each row, so an object handed out by Open is ready for both Load
 * and Write.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
// Write binds the key and kind as parameters 1 and 2, and BindValue binds the value as 3.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// Kind names by PrefsValue alternative.
constexpr const char* kKinds[] = {"int", "float", "text"};
// SQLite finds these files by the store's name, so they have to be checked and moved together with
// it.
constexpr const char* kSiblings[] = {"-journal", "-wal", "-shm"};
constexpr int kBusyTimeoutMs = 2000;
// The explicit length keeps the final zero byte, which is part of the header and would otherwise
// end the text at 15.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kReasonLength = 160;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Broken means the content is wrong and the file may be moved aside. Unavailable covers the other
// failures, such as a lock held by another process, where moving the file would throw away good
// progress.
enum class Health { Sound, Broken, Unavailable };
struct Verdict {
    Health health;
    std::string reason;
};

std::string ColumnText(sqlite3_stmt* s, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    // The text is fetched before its length because sqlite3_column_text may convert the value, and
    // the byte count must describe the converted form. SQL NULL becomes an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

Verdict Failure(sqlite3* db, int rc) {
    // Connect turns on extended codes, which keep the primary code in the low byte:
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {broken ? Health::Broken : Health::Unavailable, sqlite3_errmsg(db)};
}

// Runs a query and joins its rows as "a|b;" so that a layout can be compared as one text.
Verdict Describe(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return Failure(db, rc);
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt.get()); ++c) {
            if (c) out += '|';
            out += ColumnText(stmt.get(), c);
        }
        out += ";";
    }
    return rc == SQLITE_DONE ? Verdict{Health::Sound, {}} : Failure(db, rc);
}

// Looked at before SQLite opens the file, so that nothing (not even a journal rollback) writes into
// a file that is not ours.
Verdict CheckHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened passes here: if it is missing, Connect creates it, and other
    // trouble shows up there or in Inspect. An empty file passes too, as SQLite treats it as a new
    // database.
    if (!in) return {Health::Sound, {}};
    std::string head(kMagic.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (in.gcount() == 0 || head == kMagic) return {Health::Sound, {}};
    return {Health::Broken, "file is not a database"};
}

Verdict CheckIntegrity(sqlite3* db) {
    std::string result;
    Verdict v = Describe(db, "PRAGMA integrity_check", result);
    // A sound database yields the single row "ok". Anything else is a list of problems, flattened
    // and shortened below to fit one log line.
    if (v.health != Health::Sound || result == "ok;") return v;
    std::replace(result.begin(), result.end(), '\n', ' ');
    return {Health::Broken, "integrity check: " + result.substr(0, kReasonLength)};
}

// An empty file is a new store; anything beyond our one table belongs to something else.
Verdict CheckLayout(sqlite3* db) {
    std::string schema;
    Verdict v = Describe(db, "SELECT type, name FROM sqlite_schema ORDER BY name", schema);
    if (v.health != Health::Sound || schema.empty()) return v;
    // WITHOUT ROWID matters here: an ordinary table with a text primary key would add an automatic
    // index to the schema and fail this comparison.
    if (schema != "table|prefs;") return {Health::Broken, "it holds other data"};
    std::string columns;
    // `pk` is 1 for the primary key column and 0 for the others, so this checks the column names,
    // their order and the key at once.
    v = Describe(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
    if (v.health == Health::Sound && columns != "key|1;kind|0;value|0;")
        return {Health::Broken, "its table has an unexpected layout"};
    return v;
}

Verdict Inspect(sqlite3* db) {
    // Integrity goes first, since the layout queries mean little on a damaged file.
    Verdict v = CheckIntegrity(db);
    return v.health == Health::Sound ? CheckLayout(db) : v;
}

DbPtr Connect(const fs::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the result is checked, because SQLite usually hands back a handle
    // even when opening fails, and that handle must still be closed.
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        Log::Error("prefs: cannot open {}: {}; keeping progress in memory only", file.string(),
                   raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // This setting belongs to the connection and is not stored in the file, so it is made on each
    // connect.
    sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    return db;
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& tail) {
    fs::path p = file;
    p += tail;
    return p;
}

// A dated suffix under which neither the store nor its journal files would replace anything.
std::string FreeSuffix(const fs::path& file) {
    std::string base = ".corrupt-" + Timestamp();
    // A second file set aside within the same second gets "-2" after the time, the next "-3",
    // until the store name and its sibling names are all free.
    for (int n = 1;; ++n) {
        std::string suffix = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        bool taken = fs::exists(WithSuffix(file, suffix), ec);
        for (const char* s : kSiblings) taken = taken || fs::exists(WithSuffix(file, s + suffix), ec);
        if (!taken) return suffix;
    }
}

bool MoveAside(const fs::path& file, const std::string& reason) {
    std::string suffix = FreeSuffix(file);
    fs::path target = WithSuffix(file, suffix);
    std::error_code ec;
    // The store itself moves first; if that fails, the siblings stay beside it, so a journal it
    // may need is not separated from it.
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("prefs: {} is unreadable ({}) and cannot be moved aside ({}); keeping progress in memory only",
                   file.string(), reason, ec.message());
        return false;
    }
    // A journal left behind would sit under the name of the new store and could be taken for its
    // own.
    for (const char* s : kSiblings) {
        fs::path sibling = WithSuffix(file, s);
        if (fs::exists(sibling, ec)) fs::rename(sibling, WithSuffix(sibling, suffix), ec);
    }
    Log::Warning("prefs: {} is unreadable ({}); moved it to {} and starting from defaults", file.string(), reason,
                 target.string());
    return true;
}

std::optional<PrefsValue> Decode(sqlite3_stmt* s) {
    std::string kind = ColumnText(s, 1);
    // The `value` column has no declared type, so SQLite keeps the type that was bound, and it can
    // be checked against the kind.
    int type = sqlite3_column_type(s, 2);
    if (kind == kKinds[0] && type == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // An integer outside 32 bits, such as 3,000,000,000, is refused rather than wrapped to
        // another number.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return PrefsValue{static_cast<int32_t>(v)};
    }
    if (kind == kKinds[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return PrefsValue{static_cast<float>(sqlite3_column_double(s, 2))};
    // SQLite stores a NaN as NULL.
    if (kind == kKinds[1] && type == SQLITE_NULL) return PrefsValue{std::numeric_limits<float>::quiet_NaN()};
    if (kind == kKinds[2] && type == SQLITE_TEXT) return PrefsValue{ColumnText(s, 2)};
    return std::nullopt;
}

int BindValue(sqlite3_stmt* s, const PrefsValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(s, 3, *i);
    if (auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(s, 3, static_cast<double>(*f));
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the value must stay alive
    // and unchanged until the statement has been stepped.
    return sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    // An empty folder means a bare file name, which lies in the current directory.
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("prefs: cannot create {}: {}; keeping progress in memory only", folder.string(), ec.message());
    return !ec;
}

// A pipe or a device in the store's place (or its journal's) would block every open and read.
bool OnlyRegularFiles(const fs::path& file) {
    if (!OutsideFile::RegularOrAbsent(file, "prefs: store")) return false;
    for (const char* s : kSiblings)
        if (!OutsideFile::RegularOrAbsent(WithSuffix(file, s), "prefs: store journal")) return false;
    return true;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file) {
    if (!EnsureFolder(file.parent_path())) return nullptr;
    if (!OnlyRegularFiles(file)) {
        Log::Error("prefs: {} cannot be used; keeping progress in memory only", file.string());
        return nullptr;
    }
    // Runs before Connect, so a foreign file is moved away without a connection ever being opened
    // on it.
    Verdict v = CheckHeader(file);
    if (v.health == Health::Broken && !MoveAside(file, v.reason)) return nullptr;
    DbPtr db = Connect(file);
    if (!db) return nullptr;
    v = Inspect(db.get());
    if (v.health == Health::Unavailable) {
        Log::Error("prefs: cannot read {}: {}; keeping progress in memory only", file.string(), v.reason);
        return nullptr;
    }
    if (v.health == Health::Broken) {
        // The connection is closed before the rename, so that SQLite does not keep working on the
        // file under its old name.
        db.reset();
        if (!MoveAside(file, v.reason)) return nullptr;
        db = Connect(file);
        if (!db) return nullptr;
    }
    // The handle passes to the new object here, so its destructor closes the connection if Prepare
    // fails.
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(db.release()));
    return store->Prepare() ? std::move(store) : nullptr;
}

PrefsDatabase::~PrefsDatabase() {
    // The statement goes first: with one still unfinalized, sqlite3_close_v2 would put off the
    // real close. Finalizing null does nothing, which covers a failed Prepare.
    sqlite3_finalize(_upsert);
    sqlite3_close_v2(_db);
}

bool PrefsDatabase::Prepare() {
    // Write-ahead mode is recorded in the file, so the journal mode is set on each open and not
    // assumed. Creating the table has no effect on an existing store.
    if (!Exec("PRAGMA journal_mode = DELETE") || !Exec(kSchema)) return false;
    if (sqlite3_prepare_v2(_db, kUpsert, -1, &_upsert, nullptr) == SQLITE_OK) return true;
    Log::Error("prefs: cannot prepare the store: {}", sqlite3_errmsg(_db));
    return false;
}

bool PrefsDatabase::Exec(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error("prefs: \"{}\" failed: {}", sql, sqlite3_errmsg(_db));
    return false;
}

bool PrefsDatabase::Load(PrefsMap& out) const {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
    StmtPtr stmt(raw);
    // A failed prepare skips the loop and ends at the error below. Rows are merged into `out`, so
    // keys already there remain unless the file has them too, and a read error midway leaves the
    // rows read so far.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string key = ColumnText(stmt.get(), 0);
        if (auto value = Decode(stmt.get())) {
            out.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("prefs: ignoring stored key \"{}\": its value does not match its kind", key);
        }
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE) return true;
    Log::Error("prefs: cannot read the stored values: {}", sqlite3_errmsg(_db));
    return false;
}

bool PrefsDatabase::Write(const std::vector<std::pair<const std::string*, const PrefsValue*>>& rows) {
    // IMMEDIATE takes the write lock at once, so a busy file fails here, after the busy timeout,
    // and not halfway through the rows.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (auto [key, value] : rows) {
        // A statement must be reset before it can be bound again; clearing also drops the pointers
        // to the previous row's text.
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
        bool ok = sqlite3_bind_text64(_upsert, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
                  sqlite3_bind_text(_upsert, 2, kKinds[value->index()], -1, SQLITE_STATIC) == SQLITE_OK &&
                  BindValue(_upsert, *value) == SQLITE_OK && sqlite3_step(_upsert) == SQLITE_DONE;
        if (!ok) {
            Log::Error("prefs: cannot write key \"{}\": {}", *key, sqlite3_errmsg(_db));
            sqlite3_reset(_upsert);
            RollBackIfOpen();
            return false;
        }
    }
    sqlite3_reset(_upsert);
    if (Exec("COMMIT")) return true;
    // A COMMIT refused because the file is busy leaves the transaction open, and the next BEGIN
    // would then fail.
    RollBackIfOpen();
    return false;
}

// SQLite ends the transaction itself after some failures (a full disk, an I/O error); a second ROLLBACK
// would only log a misleading error.
void PrefsDatabase::RollBackIfOpen() {
    // Autocommit is off while a transaction is open, so a nonzero result means there is nothing
    // left to roll back.
    if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK");
}

}  // namespace engine
