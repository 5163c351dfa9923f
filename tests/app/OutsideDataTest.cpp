/*
 * Starts the game as a child process with malformed options, tampered replays and settings, and
 * special files, and judges it from outside: by its exit code, by what it prints on stderr and by
 * what is left on disk. Each test gets a fresh scratch folder, plants its files there and then
 * calls Play, which blocks until the process ends. A refused command line must give exit code 2
 * and a start that fails must give 1. A bad setting or data file must only be reported, with the
 * run still ending in 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using app_test::Played;

// What a careless or hostile user can hand the game: command lines, replays, settings and odd files in the
// data folder. None may hang the game, reach outside its folders, or pass for a success.
class OutsideDataTest : public app_test::GameProcessTest {
protected:
    // The leading space lets this follow other arguments directly in the single string that the
    // shell splits into words.
    std::string Data() const { return " --data-dir " + (dir / "data").string(); }
    // A file of the user's that no setting of the game may touch.
    fs::path Victim() const {
        // It sits beside `data`, not in it, so it is outside the data folder yet still removed
        // with the scratch folder in TearDown.
        fs::path victim = dir / "victim.json";
        Write(victim, R"({"title": "not the game's"})");
        return victim;
    }
    // Existence matters as much as content, because the game deletes an inbox file once it has
    // taken it. The text must stay the same as the one Victim writes.
    void ExpectUntouched(const fs::path& victim) const {
        EXPECT_TRUE(fs::exists(victim));
        EXPECT_EQ(Read(victim), R"({"title": "not the game's"})");
    }
};

TEST_F(OutsideDataTest, MalformedCommandLinesStopBeforeAnythingRunsAndNameTheOption) {
    struct Case {
        std::string args, said;
    };
    // `said` may be just the start of a message, since it is looked up as a substring. In `--hero
    // --autoplay` the next option must not be swallowed as the hero number, which is why the
    // missing value is reported.
    const std::vector<Case> cases = {
        {"--frames -5", "--frames needs a whole number of frames, 0 or more"},
        {"--frames=60x", "--frames needs"},
        {"--autoplya", "unknown option --autoplya"},
        {"--hero", "--hero needs a hero number from 0 to 4"},
        {"--hero --autoplay", "--hero needs"},
        {"--hero 9", "--hero needs a number from 0 to 4"},
        {"--runs 0", "--runs needs a number of runs of 1 or more"},
        {"--language ../en", "--language needs a language code"},
        {"--tutorial-step Dance", "--tutorial-step needs one of"},
        {"--ads=sometimes", "--ads=sometimes: unknown value"},
        {"--signin yes", "--signin=yes: unknown value"},
        {"--clock=2026-12-23T08:-0:00", "--clock=2026-12-23T08:-0:00: unknown value"},
        {"--log-level loud", "--log-level needs debug, info, warning or error"},
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--size 100000x720", "--size needs WxH, each from 64 to 8192"},
        {"--scene -2", "--scene needs a build index, 0 or more"},
        {"--frames 10 --screenshot " + (dir / "a.png").string() + " --at 20", "--at 20 is after the last frame"},
        {"--at 5", "--at needs --screenshot FILE"},
        {"--headless=yes", "--headless takes no value"},
        {"--dump " + (dir / "no-folder" / "run.json").string(), "--dump: cannot write"},
        {"--record " + (dir / "no-folder" / "run.json").string(), "--record: cannot write"},
        {"--screenshot " + (dir / "no-folder" / "a.png").string() + " --at 1", "--screenshot: cannot write"},
        {"stray", "unknown argument: stray"},
    };
    for (const Case& c : cases) {
        // The case comes after options that are valid by themselves, so a refusal can only be due
        // to the case.
        Played p = Play("--headless --frames 5" + Data() + " " + c.args);
        EXPECT_EQ(p.code, 2) << c.args << "\n" << p.err;
        EXPECT_NE(p.err.find("fivefold: " + c.said), std::string::npos) << c.args << "\n" << p.err;
        EXPECT_EQ(p.err.find("Scene loaded"), std::string::npos) << c.args << ": nothing runs";
    }
    // The writability checks of --dump, --record and --screenshot may not create the missing
    // folder on the way to their error.
    EXPECT_FALSE(fs::exists(dir / "no-folder"));
}

// A start that fails after the window is open closes the window before the video system, and says why.
TEST_F(OutsideDataTest, AScriptThatCannotBeReadStopsAWindowedStartCleanly) {
    // Only the path is made up here and no file is created, so reading the script has to fail. The
    // run below leaves out --headless to get a real window.
    const fs::path missing = dir / "missing.json";
    Played p = Play("--frames 5 --script " + missing.string() + Data());
    // A process killed by a signal would not come back as 1, so this value tells an orderly exit
    // from a crash.
    EXPECT_EQ(p.code, 1) << "not a crash\n" << p.err;
    EXPECT_NE(p.err.find(missing.string() + ": cannot be read"), std::string::npos) << p.err;
}

TEST_F(OutsideDataTest, EveryOptionTakesItsValueAfterAnEqualsSignToo) {
    fs::path dump = dir / "run.json";
    Played p = Play("--headless --frames=30 --seed=3 --hero=3 --ads=unavailable --log-level=warning --dump=" +
                    dump.string() + " --data-dir=" + (dir / "data").string());
    ASSERT_EQ(p.code, 0) << p.err;
    // With exceptions turned off, text that does not parse gives a discarded value, which fails
    // is_object() instead of throwing out of the test.
    json j = json::parse(Read(dump), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "the dump was written";
    // A check that only makes the dump's file must not leave it behind when the run does not get that far.
    EXPECT_FALSE(fs::exists(dir / "never.json"));
    // The value -1 also shows that the range check applies to the form with an equals sign.
    Played refused = Play("--frames=-1 --dump " + (dir / "never.json").string());
    EXPECT_EQ(refused.code, 2);
    EXPECT_FALSE(fs::exists(dir / "never.json"));
}

TEST_F(OutsideDataTest, AReplayCarriesOnlyTheServicesBehaviourNeverAPath) {
    fs::path victim = Victim();
    // Of the platform keys only `ads` describes how a service behaves. The other four name a file,
    // a folder, apps or an address, and each must be dropped with a warning while the replay still
    // plays to its end.
    json replay = {{"fivefoldReplay", 1}, {"seed", 1},      {"hero", 3},     {"tutorialStep", "Completed"},
                   {"scene", -1},         {"width", 1280},  {"height", 720}, {"frames", 150},
                   {"platform",
                    {{"ads", "unavailable"},
                     {"pushInboxPath", victim.string()},
                     {"imageSourceDir", "/"},
                     {"installedApps", {"com.example.other"}},
                     {"storeUrl", "file:///etc/passwd"}}}};
    Write(dir / "replay.json", replay.dump());
    Played p = Play("--replay " + (dir / "replay.json").string());
    EXPECT_EQ(p.code, 0) << p.err;
    ExpectUntouched(victim);
    for (const char* key : {"pushInboxPath", "imageSourceDir", "installedApps", "storeUrl"})
        EXPECT_NE(p.err.find(std::string("platform.") + key + " is not a recorded service setting"),
                  std::string::npos)
            << key << "\n" << p.err;
}

TEST_F(OutsideDataTest, SettingsThatNamePathsOutsideTheDataFolderAreRefused) {
    fs::path victim = Victim();
    // The short poll interval gives the game the chance to look at the inbox during a run of only
    // 60 frames.
    Write(dir / "data" / "settings.json",
          json{{"pushInboxPath", victim.string()}, {"imageSourceDir", "../../"}, {"pushPollSeconds", 0.1}}.dump());
    Played p = Play("--headless --frames 60" + Data());
    EXPECT_EQ(p.code, 0) << p.err;
    ExpectUntouched(victim);
    EXPECT_NE(p.err.find("pushInboxPath " + victim.string() + ": outside"), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("imageSourceDir ../../: outside"), std::string::npos) << p.err;

    // An inbox inside the data folder, named relative to it, is still read (and taken).
    Write(dir / "data" / "settings.json", json{{"pushInboxPath", "inbox/push.json"}, {"pushPollSeconds", 0.1}}.dump());
    fs::create_directory(dir / "data" / "inbox");
    Write(dir / "data" / "inbox" / "push.json", R"({"title": "hello"})");
    Played inside = Play("--headless --frames 60" + Data());
    EXPECT_EQ(inside.code, 0) << inside.err;
    // The file being gone proves that this run polled its inbox, with the same interval and frame
    // count as the first. So the untouched victim above comes from the refused path and not from
    // an inbox that was never looked at.
    EXPECT_FALSE(fs::exists(dir / "data" / "inbox" / "push.json"));
}

TEST_F(OutsideDataTest, PipesDevicesAndOversizedFilesInTheDataFolderAreRefusedWithoutHanging) {
    struct Case {
        const char* name;
        const char* kind;  // fifo, zero (a link to /dev/zero) or big
        const char* said;
    };
    // Opening a fifo for reading normally waits for a writer, and /dev/zero never reaches an end,
    // so a plain read of either could hang. A bad database makes the game keep progress in memory,
    // while the other files are refused by type or by size.
    const std::vector<Case> cases = {
        {"prefs.db", "fifo", "keeping progress in memory only"},
        {"prefs.db", "zero", "keeping progress in memory only"},
        {"prefs.db-journal", "fifo", "keeping progress in memory only"},
        {"settings.json", "fifo", "not a regular file"},
        {"settings.json", "big", "larger than 65536 bytes"},
        {"push-inbox.json", "fifo", "not a regular file"},
        {"push-inbox.json", "zero", "not a regular file"},
        {"push-inbox.json", "big", "larger than 262144 bytes"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, or the last case's odd file and whatever the last
        // run stored would affect this one. Removing the link to /dev/zero leaves the device
        // itself alone.
        fs::remove_all(dir / "data");
        fs::create_directory(dir / "data");
        fs::path file = dir / "data" / c.name;
        if (std::string(c.kind) == "fifo") {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        if (std::string(c.kind) == "zero") fs::create_symlink("/dev/zero", file);
        if (std::string(c.kind) == "big") {
            // The content is valid JSON, so its size is the only ground for refusal: 300002 bytes
            // is above both 65536 and 262144.
            std::string big(300002, ' ');  // an empty JSON list padded past every limit
            big.front() = '[';
            big.back() = ']';
            Write(file, big);
        }
        Played p = Play("--headless --frames 90" + Data());
        // This is also the check against hanging, since Play stops a stuck run after a minute and
        // reports 124.
        EXPECT_EQ(p.code, 0) << c.name << " as " << c.kind << "\n" << p.err;
        EXPECT_NE(p.err.find(c.said), std::string::npos) << c.name << " as " << c.kind << "\n" << p.err;
    }
}

}  // namespace
