#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"

namespace {

std::optional<std::string> Parse(std::vector<const char*> args, app::AppOptions& out) {
    args.insert(args.begin(), "fivefold");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), out);
}

TEST(AppOptions, ReplayIsHeadlessAndRecordIsNot) {
    app::AppOptions replay, record;
    EXPECT_FALSE(Parse({"--replay", "run.json"}, replay));
    EXPECT_TRUE(replay.headless);
    EXPECT_EQ(replay.replayPath, "run.json");
    EXPECT_FALSE(Parse({"--record", "run.json", "--autoplay", "--runs", "2"}, record));
    EXPECT_FALSE(record.headless);
    EXPECT_EQ(record.recordPath, "run.json");
    EXPECT_EQ(record.passThrough, (std::vector<std::string>{"--autoplay", "--runs", "2"}));
}

TEST(AppOptions, RecordAndReplayTogetherOrWithoutAFileAreRefused) {
    app::AppOptions o;
    EXPECT_TRUE(Parse({"--record", "a.json", "--replay", "b.json"}, o));
    app::AppOptions p;
    EXPECT_TRUE(Parse({"--replay"}, p));
}

}  // namespace
