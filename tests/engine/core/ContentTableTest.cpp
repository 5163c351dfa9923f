/*
 * Tests loading a struct of settings from a JSON file in the content folder, once through a
 * ContentTable that keeps the result and once through the uncached LoadWith. Each test writes its
 * own tuning.json into a temporary folder that the fixture makes the content root. It then checks
 * the values, how often the reader ran and which lines were logged. Whatever is wrong with the
 * file, the caller still gets a usable Tuning with the struct's defaults in place of what could
 * not be read.
 */
#include "engine/core/ContentTable.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using engine::ContentFile;

namespace {

// A small table as the game's readers make them: defaults in the struct, the reader fills in the file.
struct Tuning {
    float speed = 3;
    std::string name = "plain";

    // Counts the runs of Fill, which is how the tests tell a kept table from one read again. It is
    // shared by all tests, so SetUp sets it back to 0.
    static inline int reads = 0;
    static void Fill(ContentFile& file, Tuning& t) {
        ++reads;
        const auto root = file.Root();
        // The present value is handed in as the fallback, so a missing or bad field leaves the
        // struct's default as it was.
        t.speed = root.Float("speed", t.speed);
        t.name = root.String("name", t.name);
    }
    static Tuning Read(ContentFile& file) {
        Tuning t;
        Fill(file, t);
        return t;
    }
    // Starts from the values the object already holds, where Read starts from a new Tuning.
    void ReadOver(ContentFile& file) { Fill(file, *this); }
};

// A content folder of its own for each test, and the error lines written meanwhile.
class ContentTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root is shared by the whole process; it is kept here so that TearDown can
        // put it back before the temporary folder goes away.
        _oldRoot = ContentFile::contentRoot();
        ContentFile::SetContentRoot(_dir.Path().string());
        Tuning::reads = 0;
    }
    void TearDown() override { ContentFile::SetContentRoot(_oldRoot); }
    std::string Full(const std::string& name) const { return (_dir / name).string(); }

    testing_support::TempDir _dir;
    engine::LogCapture log;
    // This member is built before SetUp runs, when the content root is still the old one. The
    // tests rely on the file being looked up at the first Get.
    engine::ContentTable<Tuning> table{"tuning.json", &Tuning::Fill};

private:
    std::string _oldRoot;
};

TEST_F(ContentTableTest, AMissingFileGivesTheDefaultsAndOneLineNamingIt) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.Get().speed, 3.f);
        EXPECT_EQ(table.Get().name, "plain");
    }
    // The reader runs for a missing file as well, and the resulting defaults are kept, so later
    // calls neither try again nor log again.
    EXPECT_EQ(Tuning::reads, 1);
    ASSERT_EQ(log.Lines().size(), 1u) << "asked for three times, reported once";
    EXPECT_NE(log.Lines()[0].find(Full("tuning.json") + ": cannot be read"), std::string::npos) << log.Lines()[0];
}

TEST_F(ContentTableTest, AMalformedFileGivesTheDefaultsAndOneLine) {
    // The text breaks off after the comma. The speed of 5 before the break must not be used,
    // because a file is taken as a whole or not at all.
    _dir.Write("tuning.json", R"({"speed": 5,)");
    EXPECT_EQ(table.Get().speed, 3.f);
    EXPECT_EQ(table.Get().name, "plain");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(Full("tuning.json") + ": is not valid JSON"), std::string::npos) << log.Lines()[0];
}

TEST_F(ContentTableTest, ABadFieldKeepsItsDefaultAndIsNamedWithTheFile) {
    _dir.Write("tuning.json", R"({"speed": "fast", "name": "storm"})");
    EXPECT_EQ(table.Get().speed, 3.f);
    EXPECT_EQ(table.Get().name, "storm") << "the sound field is still read";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(Full("tuning.json") + ": speed: expected a number"), std::string::npos)
        << log.Lines()[0];
}

TEST_F(ContentTableTest, TheFileIsReadOnceUntilCleared) {
    _dir.Write("tuning.json", R"({"speed": 5})");
    EXPECT_EQ(table.Get().speed, 5.f);
    // Changing the file on disk has no effect on a table that was already read; Clear is needed
    // before the next Get sees it.
    _dir.Write("tuning.json", R"({"speed": 7})");
    EXPECT_EQ(table.Get().speed, 5.f) << "kept from the first read";
    EXPECT_EQ(Tuning::reads, 1);
    table.Clear();
    EXPECT_EQ(table.Get().speed, 7.f);
    EXPECT_EQ(Tuning::reads, 2);
    // Good files are read without a word in the log.
    EXPECT_TRUE(log.Lines().empty());
}

// The uncached form: a reader returning the table, or one filling a table made from its defaults.
TEST_F(ContentTableTest, LoadWithHandsTheFileToEitherKindOfReader) {
    _dir.Write("tuning.json", R"({"speed": 6, "name": 4})");
    // LoadWith accepts a static function returning the table or a member function filling a
    // default-made one, and both must give the same result.
    const Tuning returned = ContentFile::LoadWith("tuning.json", &Tuning::Read);
    const Tuning filled = ContentFile::LoadWith("tuning.json", &Tuning::ReadOver);
    for (const Tuning& t : {returned, filled}) {
        EXPECT_EQ(t.speed, 6.f);
        EXPECT_EQ(t.name, "plain");
    }
    // Nothing is kept between the two loads, so the bad name is reported once for each.
    ASSERT_EQ(log.Lines().size(), 2u);
    for (const std::string& line : log.Lines())
        EXPECT_NE(line.find(Full("tuning.json") + ": name: expected a text"), std::string::npos) << line;
    const Tuning missing = ContentFile::LoadWith("absent.json", &Tuning::Read);
    EXPECT_EQ(missing.speed, 3.f);
    EXPECT_TRUE(log.Contains("absent.json: cannot be read"));
}

}  // namespace
