/*
 * Tries OutsideFile on real files, pipes, links and directories made in a temporary directory.
 * Read answers with a text and a status, while refusals are also written to the log, so a
 * LogCapture is opened before the calls whose messages are checked. The last test turns to paths
 * alone: IsInside gives the verdict, and Inside must agree with it and hand back the resolved
 * path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::OutsideFile;
using Status = OutsideFile::Status;
using testing_support::TempDir;

TEST(OutsideFileTest, ReadsRegularFilesWithinTheirLimitOnly) {
    TempDir dir;
    dir.Write("small.json", "12345");
    // The limit is inclusive: five bytes pass a limit of 5 and are too large for 4.
    EXPECT_EQ(OutsideFile::Read(dir / "small.json", 5, "Test").text, "12345");
    EXPECT_EQ(OutsideFile::Read(dir / "small.json", 5, "Test").status, Status::Ok);
    engine::LogCapture log;
    EXPECT_EQ(OutsideFile::Read(dir / "small.json", 4, "Test").status, Status::TooLarge);
    EXPECT_TRUE(log.Contains("larger than 4 bytes"));
    EXPECT_EQ(OutsideFile::Read(dir / "missing.json", 4, "Test").status, Status::Missing);
    EXPECT_EQ(OutsideFile::Read(dir.Path(), 4, "Test").status, Status::NotRegular);
}

TEST(OutsideFileTest, PipesAndDevicesAreRefusedWithoutBlocking) {
    TempDir dir;
    // Opening a pipe that has no writer normally blocks the reader, and /dev/zero never comes to
    // an end, so the kind of file has to be known before any reading starts.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    // A link is judged by its target, so this one is refused just as the pipe is.
    fs::create_symlink(dir / "pipe", dir / "to-pipe");
    for (const char* name : {"pipe", "zero", "to-pipe"}) {
        engine::LogCapture log;
        EXPECT_EQ(OutsideFile::Read(dir / name, 1 << 20, "Test").status, Status::NotRegular) << name;
        EXPECT_FALSE(OutsideFile::RegularOrAbsent(dir / name, "Test")) << name;
        EXPECT_TRUE(log.Contains("not a regular file")) << name;
    }
    dir.Write("plain", "x");
    EXPECT_TRUE(OutsideFile::RegularOrAbsent(dir / "plain", "Test"));
    EXPECT_TRUE(OutsideFile::RegularOrAbsent(dir / "absent", "Test"));
}

TEST(OutsideFileTest, PathsMustStayInsideTheirRootOnceLinksAndDotsAreResolved) {
    TempDir dir;
    fs::create_directories(dir / "data" / "inbox");
    // This link leads from data back to its parent: way-out/push.json looks inside by its text,
    // yet resolves to a neighbour of data.
    fs::create_symlink(dir.Path(), dir / "data" / "way-out");
    const fs::path root = dir / "data";
    struct Case {
        fs::path path;
        bool inside;
    } cases[] = {
        {"push.json", true},
        {"inbox/push.json", true},
        {"inbox/../push.json", true},
        {root / "inbox" / "new" / "push.json", true},
        {"../push.json", false},
        {"inbox/../../push.json", false},
        {"/etc/passwd", false},
        {"way-out/push.json", false},
        {dir / "database", false},  // shares the root's name as a prefix only
    };
    // Relative paths count from the root: inbox/../push.json comes to data/push.json,
    // inbox/../../push.json to one level above data. The push.json files do not exist, so a
    // missing end of a path must not spoil the answer.
    for (const Case& c : cases) {
        EXPECT_EQ(OutsideFile::IsInside(root, c.path), c.inside) << c.path;
        engine::LogCapture log;
        auto kept = OutsideFile::Inside(root, c.path, "Test");
        EXPECT_EQ(kept.has_value(), c.inside) << c.path;
        EXPECT_EQ(log.Contains("refused"), !c.inside) << c.path;
    }
    EXPECT_EQ(*OutsideFile::Inside(root, "inbox/push.json", "Test"), root / "inbox/push.json");
    EXPECT_FALSE(OutsideFile::IsInside({}, "push.json")) << "no root, nothing is inside";
}

}  // namespace
