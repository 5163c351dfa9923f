/*
 * Covers the two ways settings reach PlatformConfig, command line flags and a JSON file. ParseFlag
 * answers whether a flag belongs to the platform, not whether its value was good, and a bad value
 * leaves the field as it was. LoadSettings runs after the flags and gives way to what they have
 * set.
 */
#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformConfig.h"

using namespace engine;

namespace {

TEST(PlatformConfigTest, FlagsParse) {
    PlatformConfig c;
    EXPECT_TRUE(c.ParseFlag("--ads=unavailable"));
    EXPECT_EQ(c.ads, AdsMode::Unavailable);
    EXPECT_TRUE(c.ParseFlag("--ads=close-early"));
    EXPECT_EQ(c.ads, AdsMode::CloseEarly);
    EXPECT_TRUE(c.ParseFlag("--ads=slow"));
    EXPECT_EQ(c.ads, AdsMode::Slow);
    EXPECT_TRUE(c.ParseFlag("--signin=ok"));
    EXPECT_EQ(c.signInSucceeds, true);
    EXPECT_TRUE(c.ParseFlag("--signin=fail"));
    // The field is an optional, so this also proves that it was set: an empty one does not equal
    // false.
    EXPECT_EQ(c.signInSucceeds, false);
    EXPECT_TRUE(c.ParseFlag("--clock=2026-12-23T08:00:00"));
    EXPECT_EQ(c.fixedClock, (DateTime{2026, 12, 23, 8}));
    EXPECT_TRUE(c.ParseFlag("--platform-settings=/tmp/s.json"));
    EXPECT_EQ(c.settingsPath, "/tmp/s.json");
}

TEST(PlatformConfigTest, BadValuesAreLoggedAndChangeNothing) {
    PlatformConfig c;
    c.ParseFlag("--ads=slow");
    LogCapture log;
    for (const char* arg :
         {"--ads=sometimes", "--ads=", "--signin=yes", "--clock=tomorrow", "--clock=2026-12-23"})
        EXPECT_TRUE(c.ParseFlag(arg)) << arg;  // ours, though wrong
    EXPECT_EQ(c.ads, AdsMode::Slow);
    EXPECT_FALSE(c.signInSucceeds.has_value());
    EXPECT_FALSE(c.fixedClock.has_value());
    EXPECT_TRUE(log.Contains("--ads=sometimes"));
    // Not ours: another name, a missing = or fewer than two dashes.
    for (const char* arg : {"--headless", "--seed=3", "ads=slow", "--ads", "-ads=slow", "--adsx=slow"})
        EXPECT_FALSE(c.ParseFlag(arg)) << arg;
}

TEST(PlatformConfigTest, SettingsFileFillsWhatFlagsLeaveOpen) {
    platform_test::TempDir dir;
    dir.Write("settings.json", R"({"ads": "unavailable", "signin": "ok", "advertSeconds": 3,
                                  "installedApps": ["com.example.one"], "applicationId": "com.example.me"})");
    PlatformConfig c;
    // With no settingsPath given, settings.json is looked for in this folder.
    c.dataDir = dir.Path().string();
    // The flag says slow and the file says unavailable; the flag wins, while signin and the rest
    // come from the file.
    c.ParseFlag("--ads=slow");
    c.LoadSettings();
    EXPECT_EQ(c.ads, AdsMode::Slow);
    EXPECT_EQ(c.signInSucceeds, true);
    EXPECT_EQ(c.advertSeconds, 3.f);
    EXPECT_EQ(c.installedApps, std::vector<std::string>{"com.example.one"});
    EXPECT_EQ(c.applicationId, "com.example.me");
}

TEST(PlatformConfigTest, MalformedSettingsAreLoggedAndDefaultsKept) {
    platform_test::TempDir dir;
    struct Case {
        const char* text;
        const char* logged;
    };
    // Four kinds of damage: text cut short, JSON that is no object, values of the wrong type, and
    // an unknown mode name.
    for (Case k : {Case{"{\"advertSeconds\": ", "not a JSON object"}, Case{"[1, 2]", "not a JSON object"},
                   Case{R"({"advertSeconds": "long", "installedApps": "all"})", "wrong type"},
                   Case{R"({"ads": "never"})", "\"ads\""}}) {
        dir.Write("s.json", k.text);
        PlatformConfig c;
        c.settingsPath = dir / "s.json";
        LogCapture log;
        c.LoadSettings();
        EXPECT_TRUE(log.Contains(k.logged)) << k.text;
        // The default is read from a new config, so a changed default does not break the test.
        EXPECT_EQ(c.advertSeconds, PlatformConfig{}.advertSeconds);
        EXPECT_TRUE(c.installedApps.empty());
        EXPECT_FALSE(c.ads.has_value());
    }
}

}  // namespace
