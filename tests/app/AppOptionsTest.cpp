/*
 * Checks how command-line options are parsed and how screenshot names are numbered. The option
 * tests send their arguments through Parse, which returns an empty optional when they are accepted
 * and a string when they are refused, so EXPECT_FALSE marks the accepted cases. The name tests
 * call ShotPattern directly, and the last one also checks that a refused name makes the whole
 * option fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"
#include "app/ShotPattern.h"

namespace {

std::optional<std::string> Parse(std::vector<const char*> args, game::SessionOptions& out) {
    // The program name takes the first slot, as in a real argument list, so the tests list only
    // the options.
    args.insert(args.begin(), "fivefold");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), out);
}

TEST(AppOptions, ReplayIsHeadlessAndRecordIsNot) {
    game::SessionOptions replay, record;
    EXPECT_FALSE(Parse({"--replay", "run.json"}, replay));
    EXPECT_TRUE(replay.headless);
    EXPECT_EQ(replay.replayPath, "run.json");
    EXPECT_FALSE(Parse({"--record", "run.json", "--autoplay", "--runs", "2"}, record));
    EXPECT_FALSE(record.headless);
    EXPECT_EQ(record.recordPath, "run.json");
    // Options meant for others are kept in their order, values included.
    EXPECT_EQ(record.passThrough, (std::vector<std::string>{"--autoplay", "--runs", "2"}));
}

TEST(AppOptions, RecordAndReplayTogetherOrWithoutAFileAreRefused) {
    game::SessionOptions o;
    EXPECT_TRUE(Parse({"--record", "a.json", "--replay", "b.json"}, o));
    // A second, fresh set of options, so nothing left by the refused pair can cause this refusal.
    game::SessionOptions p;
    EXPECT_TRUE(Parse({"--replay"}, p));
}

TEST(AppOptions, TheSafeAreaTakesFourInsetsAndRefusesAnythingElse) {
    game::SessionOptions o;
    EXPECT_FALSE(Parse({"--safe-area", "88,0,88,40"}, o));
    EXPECT_EQ(o.safeArea, (std::array<int, 4>{88, 0, 88, 40}));
    game::SessionOptions joined;
    EXPECT_FALSE(Parse({"--safe-area=0,30,0,0"}, joined));
    EXPECT_EQ(joined.safeArea, (std::array<int, 4>{0, 30, 0, 0}));
    // In turn: too few numbers, too many, a negative one, a letter, a gap, one that is too large,
    // and an empty value.
    for (const char* bad : {"88,0,88", "88,0,88,40,1", "-1,0,0,0", "a,0,0,0", "1,,1,1", "9000,0,0,0", ""}) {
        SCOPED_TRACE(bad);
        game::SessionOptions refused;
        EXPECT_TRUE(Parse({"--safe-area", bad}, refused));
    }
}

TEST(ShotPattern, NumbersPicturesOnlyThroughDigitConversions) {
    struct Case {
        const char* name;
        bool numbered;
        const char* seventh;  // the name of picture 7
    };
    // A doubled percent sign prints as one and does not count as a number, so "50%%.png" is not
    // numbered; "%03d" pads 7 to 007.
    for (const Case& c :
         {Case{"shot.png", false, "shot.png"}, Case{"shot-%d.png", true, "shot-7.png"},
          Case{"shot-%03d.png", true, "shot-007.png"}, Case{"100%%-%02d.png", true, "100%-07.png"},
          Case{"%d", true, "7"}, Case{"50%%.png", false, "50%.png"}}) {
        SCOPED_TRACE(c.name);
        auto p = app::ShotPattern::Parse(c.name);
        // Stops the test here on a refused name, because the lines below dereference the result.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->numbered(), c.numbered);
        EXPECT_EQ(p->Name(7), c.seventh);
    }
}

TEST(ShotPattern, AnyOtherPercentIsRefusedAndTheOptionWithIt) {
    // A name from the command line must never act as a format: "%s" or "%n" would read or write memory.
    for (const char* bad :
         {"shot-%s.png", "%n", "%d-%d.png", "shot-%", "shot-%3d.png", "shot-%00d.png", "%x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(app::ShotPattern::Parse(bad));
        game::SessionOptions o;
        // The same names go in through the command line, to show that the option parser passes the
        // refusal on.
        EXPECT_TRUE(Parse({"--screenshot", bad, "--at", "1"}, o));
    }
}

}  // namespace
