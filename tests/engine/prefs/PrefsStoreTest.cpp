/*
 * Checks the store's promises through its public calls: typed reads with defaults, writes held in
 * memory until Flush, and exact round trips through the file. The fixture starts with an unopened
 * store, and Reopen opens a second one on the same file, so its answers show what was really
 * committed rather than what the first store remembers. The tests outside the fixture cover a
 * flush that fails and the commit listener, which is shared by all stores and has to be removed
 * again.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using engine::PrefsStore;
using testing_support::TempDir;

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    // A second store on the same file sees only what was flushed.
    PrefsStore Reopen() {
        PrefsStore other;
        // EXPECT rather than ASSERT, since the ASSERT macros return without a value and so need a
        // void function. A failed open is reported and the store is still handed back.
        EXPECT_TRUE(other.Open(file));
        return other;
    }

    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    // Not opened here: tests that skip Open run on the memory-only store, and gtest builds a new
    // fixture for each test.
    PrefsStore store;
};

TEST_F(PrefsStoreTest, AbsentKeysReadAsZeroAndEmpty) {
    ASSERT_TRUE(store.Open(file));
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("coin"), 0);
    EXPECT_EQ(store.GetFloat("soundVolume"), 0.0f);
    EXPECT_EQ(store.GetString("lastLoginTime"), "");
}

TEST_F(PrefsStoreTest, ReadingAKeyAsAnotherKindGivesTheDefault) {
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetFloat("i"), 0.0f);
    EXPECT_EQ(store.GetString("i"), "");
    // Kinds are never converted: 2.5 stored as a float reads as 0 through GetInt, not as 2. HasKey
    // ignores the kind, so it tells a mismatch from an absent key.
    EXPECT_EQ(store.GetInt("f"), 0);
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_TRUE(store.HasKey("s"));
    store.SetFloat("i", 1.5f);  // a write of another kind replaces the value
    EXPECT_EQ(store.GetInt("i"), 0);
    EXPECT_EQ(store.GetFloat("i"), 1.5f);
}

TEST_F(PrefsStoreTest, WritesStayInMemoryUntilFlushed) {
    ASSERT_TRUE(store.Open(file));
    store.SetInt("coin", 40);
    EXPECT_EQ(store.GetInt("coin"), 40);
    EXPECT_EQ(store.PendingCount(), 1u);
    // The temporary second store reads the file while the first still holds its pending write, so
    // finding the key here would mean that SetInt had reached the disk.
    EXPECT_FALSE(Reopen().HasKey("coin"));

    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(Reopen().GetInt("coin"), 40);
}

TEST_F(PrefsStoreTest, CloseDropsUnflushedWrites) {
    ASSERT_TRUE(store.Open(file));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("a", 2);
    store.SetInt("b", 3);
    store.Close();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("a"));
    PrefsStore again = Reopen();
    // The flushed 1 is back, not the 2 written after it: Close neither commits pending writes nor
    // harms earlier ones.
    EXPECT_EQ(again.GetInt("a"), 1);
    EXPECT_FALSE(again.HasKey("b"));
}

TEST_F(PrefsStoreTest, ValuesOfEveryKindRoundTripThroughTheFile) {
    ASSERT_TRUE(store.Open(file));
    // The smallest positive float, below the normal range; it would come back as 0 or as another
    // value if the path through the file lost precision.
    const float tiny = std::numeric_limits<float>::denorm_min();
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetInt("min", std::numeric_limits<int32_t>::min());
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetFloat("tiny", tiny);
    // SQLite stores a bound NaN as NULL, so this value cannot simply pass through as a number. It
    // is checked with isnan below because NaN never equals itself.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("long", std::string(100000, 'x'));
    // The explicit length of 5 keeps the NUL and what follows it; built from the bare literal, the
    // string would end after "a". The last two bytes are not valid UTF-8, so values must be kept
    // as raw bytes.
    store.SetString("bytes", std::string("a\0b\xff\xfe", 5));
    ASSERT_TRUE(store.Flush());

    PrefsStore again = Reopen();
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(again.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(again.GetFloat("tiny"), tiny);
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.GetString("long").size(), 100000u);
    EXPECT_EQ(again.GetString("bytes"), std::string("a\0b\xff\xfe", 5));
}

TEST_F(PrefsStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "' OR '1'='1",
        "key with ; semicolon",
        "%_wildcards_%",
        "\xe2\x98\x83 snowman",
        std::string("nul\0inside", 10),
    };
    ASSERT_TRUE(store.Open(file));
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text is used both as a key and as a value. The number is i + 1 so that no expected
        // value is 0, which an absent key would also give.
        store.SetInt(texts[i], static_cast<int32_t>(i) + 1);
        store.SetString("value" + std::to_string(i), texts[i]);
    }
    ASSERT_TRUE(store.Flush());

    PrefsStore again = Reopen();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(again.GetInt(texts[i]), static_cast<int32_t>(i) + 1) << texts[i];
        EXPECT_EQ(again.GetString("value" + std::to_string(i)), texts[i]);
    }
    EXPECT_FALSE(again.HasKey("nul"));  // the key is not cut at the NUL
}

TEST_F(PrefsStoreTest, KeysAreCaseSensitive) {
    ASSERT_TRUE(store.Open(file));
    store.SetInt("unlockKenshin", 1);
    ASSERT_TRUE(store.Flush());
    PrefsStore again = Reopen();
    EXPECT_EQ(again.GetInt("unlockKenshin"), 1);
    EXPECT_FALSE(again.HasKey("unlockkenshin"));
    EXPECT_FALSE(again.HasKey("UNLOCKKENSHIN"));
}

TEST_F(PrefsStoreTest, LaterWritesToTheSameKeyFlushAsTheLastValue) {
    ASSERT_TRUE(store.Open(file));
    for (int32_t v = 1; v <= 5; ++v) store.SetInt("coin", v);
    // Pending writes are counted by key, not by call: five writes to "coin" count as one.
    EXPECT_EQ(store.PendingCount(), 1u);
    ASSERT_TRUE(store.Flush());
    // The row already exists in the file by now, so this flush has to replace it, where the first
    // one inserted it.
    store.SetInt("coin", 9);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reopen().GetInt("coin"), 9);
}

TEST_F(PrefsStoreTest, OpeningReplacesWhatWasHeldInMemory) {
    store.SetInt("memoryOnly", 1);
    ASSERT_TRUE(store.Flush());  // nothing to commit to, still succeeds
    ASSERT_TRUE(store.Open(file));
    EXPECT_FALSE(store.HasKey("memoryOnly"));
}

TEST_F(PrefsStoreTest, OpenFolderCreatesTheFolderAndTheFile) {
    // None of the three levels exists yet, so OpenFolder must create the parents too.
    std::filesystem::path folder = dir / "nested/data/fivefold";
    ASSERT_TRUE(store.OpenFolder(folder));
    store.SetInt("coin", 3);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db"));
    EXPECT_EQ(store.Path(), folder / "prefs.db");
}

TEST_F(PrefsStoreTest, AnUnusablePathFallsBackToMemory) {
    engine::LogCapture log;
    std::filesystem::create_directory(file);  // a folder where the file should be
    EXPECT_FALSE(store.Open(file));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("memory only"));
    // A folder in the file's place is not a damaged database, so it must not be renamed.
    EXPECT_TRUE(dir.FilesContaining("corrupt").empty());
    store.SetInt("coin", 5);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("coin"), 5);

    // An empty path is refused in the same way and leaves the store in memory.
    EXPECT_FALSE(store.OpenFolder({}));
    EXPECT_FALSE(store.IsPersistent());
}

}  // namespace

namespace {

TEST(PrefsStoreFailureTest, AFailedFlushKeepsTheWritesPendingAndSaysSo) {
    TempDir dir;
    const auto folder = dir / "data";
    PrefsStore store;
    ASSERT_TRUE(store.OpenFolder(folder));
    std::filesystem::remove_all(folder);  // the journal can no longer be created
    engine::LogCapture log;
    store.SetInt("coin", 9);
    EXPECT_FALSE(store.Flush());
    // The write stays queued and readable, so a later Flush can try it again.
    EXPECT_EQ(store.PendingCount(), 1u);
    EXPECT_EQ(store.GetInt("coin"), 9);
    EXPECT_TRUE(log.Contains("prefs:"));
    EXPECT_FALSE(log.Contains("ROLLBACK")) << "SQLite ended the transaction itself; a second rollback only misleads";
}

// The browser build copies the data folder to lasting storage on this notice, so it must come after every
// commit and only then.
TEST(PrefsStoreCommitListenerTest, IsToldOfEveryCommitToAFileAndOfNothingElse) {
    TempDir dir;
    std::vector<std::filesystem::path> told;
    // The listener is static and captures the local vector by reference, so it has to be cleared
    // before this test returns; otherwise a commit in a later test would write to a dead object.
    PrefsStore::SetCommitListener([&told](const std::filesystem::path& file) { told.push_back(file); });
    PrefsStore memoryOnly;
    memoryOnly.SetInt("coin", 1);
    EXPECT_TRUE(memoryOnly.Flush());
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir / "prefs.db"));
    EXPECT_TRUE(store.Flush());  // nothing pending
    store.SetInt("coin", 2);
    EXPECT_TRUE(store.Flush());
    store.SetInt("coin", 3);
    store.SetString("name", "x");
    EXPECT_TRUE(store.Flush());
    // Two entries from four successful flushes: the memory-only one and the one with nothing
    // pending tell nobody, and two writes in one flush count as a single commit.
    EXPECT_EQ(told, (std::vector<std::filesystem::path>{dir / "prefs.db", dir / "prefs.db"}));

    std::filesystem::remove_all(dir.Path());  // the next commit fails
    engine::LogCapture log;
    store.SetInt("coin", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(told.size(), 2u);
    PrefsStore::SetCommitListener({});
}

}  // namespace
