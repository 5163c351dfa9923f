/*
 * Tests how numbers are read from a content file that came from text. Each read names a field and
 * a fallback; a value that cannot be used yields the fallback and adds a line to the file's error
 * list, and reading goes on. The first test covers the limits of the number types themselves, the
 * second the narrower ranges that a caller passes in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ContentFile.h"

using engine::ContentFile;

// Numbers past what a float or an int holds are faults in the file, reported by field, with the default
// kept: read as they stand they would turn into infinities or wrap round to small wrong values.
TEST(ContentFile, NumbersOutOfRangeAreReportedAndDefaulted) {
    // 4294967301 is 2^32 + 5, and -2147483649 is one below the smallest int. The largest int,
    // 2147483647, is still good, so the limit itself is included.
    auto file = ContentFile::FromText("odd.json", R"({
        "big": 1e39, "small": -4e38, "fine": 1e6, "slip": 1e18, "count": 4294967301, "low": -2147483649,
        "top": 2147483647,
        "at": [1, 1e300], "from": [2.5, -7]})");
    auto root = file.Root();
    EXPECT_EQ(root["big"].Float(1), 1.f);
    EXPECT_EQ(root["small"].Float(2), 2.f);
    EXPECT_EQ(root["fine"].Float(0), 1e6f);
    EXPECT_EQ(root["slip"].Float(8), 8.f) << "no authored number comes near 1e18";
    EXPECT_EQ(root["count"].Int(9), 9) << "not wrapped round to 5";
    EXPECT_EQ(root["low"].Int(6), 6);
    EXPECT_EQ(root["top"].Int(0), 2147483647);
    // One bad part rejects the whole pair: the result is the fallback {3, 4}, not a mix such as
    // {1, 4}.
    EXPECT_EQ(root["at"].Vector2({3, 4}), (engine::Vec2{3, 4}));
    EXPECT_EQ(root["from"].Vector2(), (engine::Vec2{2.5f, -7}));
    // Six of the nine fields are faulty; the exact count shows that "fine", "top" and "from" add
    // no line.
    ASSERT_EQ(file.errors().size(), 6u);
    for (const char* field : {"big: number out of range", "small: number out of range", "slip: number out of range",
                              "count: whole number out of range", "low: whole number out of range", "at: expected"})
        EXPECT_NE(std::find_if(file.errors().begin(), file.errors().end(),
                               [&](const std::string& e) { return e.find(field) != std::string::npos; }),
                  file.errors().end())
            << field;
}

TEST(ContentFile, NumbersWithARangeAreReportedByFieldAndDefaultedOutsideIt) {
    using Range = ContentFile::Range;
    auto file = ContentFile::FromText("hero.json", R"({
        "size": [0.5, 1.7], "flat": [0, 1.7], "huge": [1e18, 1], "gravity": 0, "scale": 2, "count": 100000000,
        "few": 3, "name": "x"})");
    auto root = file.Root();
    // Lowest and highest accepted value. A zero size or gravity is below the 0.1 of its range and
    // so is refused, while a count may be 0.
    constexpr Range side{0.1, 5}, gravity{0.1, 10}, count{0, 200};
    EXPECT_EQ(root["size"].Vector2(side, {1, 1}), (engine::Vec2{0.5f, 1.7f}));
    // The 1.7 would be in range, but the 0 beside it makes the pair fall back as a whole.
    EXPECT_EQ(root["flat"].Vector2(side, {1, 1}), (engine::Vec2{1, 1}));
    EXPECT_EQ(root["huge"].Vector2(side, {1, 1}), (engine::Vec2{1, 1}));
    EXPECT_EQ(root["gravity"].Float(gravity, 1), 1.f);
    EXPECT_EQ(root["scale"].Float(gravity, 1), 2.f);
    // 100000000 fits an int, so it is the range passed in that refuses it.
    EXPECT_EQ(root.Int("count", count, 7), 7);
    EXPECT_EQ(root.Int("few", count, 7), 3);
    // Asking by name through the root treats a field that is not there as optional: the fallback
    // comes back and no error is added.
    EXPECT_EQ(root.Float("absent", gravity, 4), 4.f) << "an optional field may be left out";
    // A text where a number belongs is reported as the wrong type, and the message leaves the
    // range out.
    EXPECT_EQ(root["name"].Float(gravity, 4), 4.f);
    // The lines follow the order of the reads above, not the order in the file. The whole list is
    // compared, so an error for "size", "scale", "few" or "absent" would fail too.
    std::vector<std::string> expected = {"hero.json: flat: expected [x, y] from 0.1 to 5",
                                         "hero.json: huge: expected [x, y] from 0.1 to 5",
                                         "hero.json: gravity: expected a number from 0.1 to 10",
                                         "hero.json: count: expected a whole number from 0 to 200",
                                         "hero.json: name: expected a number"};
    EXPECT_EQ(file.errors(), expected);
}
