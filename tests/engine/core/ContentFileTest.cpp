#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ContentFile.h"

using engine::ContentFile;

// Numbers past what a float or an int holds are faults in the file, reported by field, with the default
// kept: read as they stand they would turn into infinities or wrap round to small wrong values.
TEST(ContentFile, NumbersOutOfRangeAreReportedAndDefaulted) {
    auto file = ContentFile::FromText("odd.json", R"({
        "big": 1e39, "small": -4e38, "fine": 3e38, "count": 4294967301, "low": -2147483649, "top": 2147483647,
        "at": [1, 1e300], "from": [2.5, -7]})");
    auto root = file.Root();
    EXPECT_EQ(root["big"].Float(1), 1.f);
    EXPECT_EQ(root["small"].Float(2), 2.f);
    EXPECT_EQ(root["fine"].Float(0), 3e38f);
    EXPECT_EQ(root["count"].Int(9), 9) << "not wrapped round to 5";
    EXPECT_EQ(root["low"].Int(6), 6);
    EXPECT_EQ(root["top"].Int(0), 2147483647);
    EXPECT_EQ(root["at"].Vector2({3, 4}), (engine::Vec2{3, 4}));
    EXPECT_EQ(root["from"].Vector2(), (engine::Vec2{2.5f, -7}));
    ASSERT_EQ(file.errors().size(), 5u);
    for (const char* field : {"big: number out of range", "small: number out of range",
                              "count: whole number out of range", "low: whole number out of range", "at: expected"})
        EXPECT_NE(std::find_if(file.errors().begin(), file.errors().end(),
                               [&](const std::string& e) { return e.find(field) != std::string::npos; }),
                  file.errors().end())
            << field;
}
