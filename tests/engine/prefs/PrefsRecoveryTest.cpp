/*
 * Damages or replaces the store file in several ways and checks what the next Open makes of it.
 * Most tests prepare the file, keep its bytes, and hand them to ExpectMovedAside, which opens a
 * store, compares the copy set aside byte for byte and then proves that the fresh store can save.
 * The remaining tests cover cases outside that path: an empty file, single bad rows in a sound
 * database, repeated damage and a leftover journal.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempDir.h"

using engine::PrefsStore;
using testing_support::TempDir;

namespace {

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs raw SQL against a file, as another program (or a damaged copy) would have left it.
void RawSql(const std::filesystem::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // Copied out before sqlite3_free releases the text; the closing assertion runs only after the
    // handle is closed, so a failing statement leaves no connection open on the file.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class PrefsRecoveryTest : public ::testing::Test {
protected:
    // A store of many keys, big enough to span many pages.
    void WriteLargeStore() {
        PrefsStore s;
        ASSERT_TRUE(s.Open(file));
        for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'v'));
        ASSERT_TRUE(s.Flush());
    }

    // Opening the damaged file starts from defaults, keeps the original bytes aside and says so once.
    void ExpectMovedAside(const std::string& original) {
        // Must exist before Open, or the line about the move would be missed.
        engine::LogCapture log;
        PrefsStore store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_FALSE(store.HasKey("key0"));
        auto aside = dir.FilesContaining("prefs.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // The caller has to read the original bytes before this method runs, since Open replaces
        // the file at that path.
        EXPECT_EQ(ReadBytes(aside[0]), original);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("moved it to"));

        store.SetInt("coin", 12);  // the fresh store works
        ASSERT_TRUE(store.Flush());
        PrefsStore again;
        ASSERT_TRUE(again.Open(file));
        EXPECT_EQ(again.GetInt("coin"), 12);
    }

    // Declared before file, whose initialiser uses it; members are initialised in declaration
    // order.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
};

TEST_F(PrefsRecoveryTest, AFileThatIsNotADatabaseIsMovedAside) {
    std::string garbage;
    for (int i = 0; i < 500; ++i) garbage += "not a database, just some text. ";
    WriteBytes(file, garbage);
    ExpectMovedAside(garbage);
}

TEST_F(PrefsRecoveryTest, ATruncatedFileIsMovedAside) {
    for (double keep : {0.5, 0.1}) {
        SCOPED_TRACE(keep);
        // Each round needs an empty folder, because ExpectMovedAside demands exactly one copy set
        // aside and the first round leaves one behind.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        WriteLargeStore();
        auto size = std::filesystem::file_size(file);
        // The start of the file survives in both rounds, so it still begins like a database while
        // its later pages are gone.
        std::filesystem::resize_file(file, static_cast<uintmax_t>(static_cast<double>(size) * keep));
        ExpectMovedAside(ReadBytes(file));
    }
}

TEST_F(PrefsRecoveryTest, AHeaderCutShortIsMovedAside) {
    WriteLargeStore();
    // An SQLite database header is 100 bytes long, so 60 bytes end inside it.
    std::filesystem::resize_file(file, 60);
    ExpectMovedAside(ReadBytes(file));
}

TEST_F(PrefsRecoveryTest, ADamagedPageIsCaughtByTheIntegrityCheck) {
    WriteLargeStore();
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites 384 bytes, offsets 8208 to 8591. The start of the file stays intact, so the
    // header alone cannot reveal the damage. The size check above ensures that the range lies
    // inside the file.
    for (size_t i = 2 * 4096 + 16; i < 2 * 4096 + 400; ++i) bytes[i] = '\x7f';
    WriteBytes(file, bytes);
    ExpectMovedAside(bytes);
}

TEST_F(PrefsRecoveryTest, ADatabaseOfSomethingElseIsMovedAsideNotChanged) {
    // A perfectly valid database, but without the prefs table. Its bytes must come through
    // unchanged, so Open may not add tables to it first.
    RawSql(file, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('ann');");
    ExpectMovedAside(ReadBytes(file));
}

TEST_F(PrefsRecoveryTest, AnEmptyFileBecomesANewStore) {
    // SQLite takes a zero-length file for a new database, so nothing is set aside and nothing is
    // logged.
    WriteBytes(file, "");
    engine::LogCapture log;
    PrefsStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(dir.FilesContaining("corrupt").empty());
    store.SetInt("coin", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsRecoveryTest, RowsWhoseValueDoesNotMatchTheirKindAreSkipped) {
    { PrefsStore s; ASSERT_TRUE(s.Open(file)); }
    // Three rows must be dropped, each with its key in the log: text under the int kind, 2^40,
    // which does not fit 32 bits, and a kind the store does not know. The integer 1 under the
    // float kind is still accepted and reads as 1.0.
    RawSql(file,
           "INSERT INTO prefs VALUES ('coin', 'int', 25);"
           "INSERT INTO prefs VALUES ('wordy', 'int', 'twelve');"
           "INSERT INTO prefs VALUES ('huge', 'int', 1099511627776);"
           "INSERT INTO prefs VALUES ('odd', 'blob', 1);"
           "INSERT INTO prefs VALUES ('volume', 'float', 1);");
    engine::LogCapture log;
    PrefsStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("coin"), 25);
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    for (const char* bad : {"wordy", "huge", "odd"}) {
        EXPECT_FALSE(store.HasKey(bad)) << bad;
        EXPECT_TRUE(log.Contains(bad)) << bad;
    }
    EXPECT_TRUE(dir.FilesContaining("corrupt").empty());
}

TEST_F(PrefsRecoveryTest, EachDamagedCopyIsKeptUnderItsOwnName) {
    WriteBytes(file, "first broken copy, long enough to not be a database header at all........");
    { PrefsStore s; ASSERT_TRUE(s.Open(file)); }
    WriteBytes(file, "second broken copy, also long enough to not be a database header.........");
    { PrefsStore s; ASSERT_TRUE(s.Open(file)); }
    auto aside = dir.FilesContaining("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // A set, so the check does not depend on the order in which the two copies are listed.
    std::set<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    EXPECT_EQ(contents.count("first broken copy, long enough to not be a database header at all........"), 1u);
    EXPECT_EQ(contents.count("second broken copy, also long enough to not be a database header........."), 1u);
}

TEST_F(PrefsRecoveryTest, AJournalBesideADamagedFileIsMovedWithIt) {
    std::string garbage(8192, 'g');
    WriteBytes(file, garbage);
    // SQLite finds a rollback journal by the database's name plus "-journal", so one left in place
    // would sit beside the fresh store as if it were its own.
    WriteBytes(dir / "prefs.db-journal", "stale journal");
    PrefsStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(dir.FilesContaining("prefs.db-journal.corrupt-").size(), 1u);
    store.SetInt("coin", 1);
    EXPECT_TRUE(store.Flush());
}

}  // namespace
