/*
 * Records sessions played by the bot, plays the files back in new processes and compares the state
 * hashes they print. Other tests edit a recording or build one by hand to see how a wrong file is
 * treated. The exit code carries the verdict: 0 when the playback matches, 3 when it differs from
 * the recording, and 1 when the file cannot be used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using app_test::Played;

// Runs the game binary as a person would, each time in a process of its own.
class ReplayTest : public app_test::GameProcessTest {
protected:
    // A short bot session of Kenshin (whose skills are built), from the menu into a run as after the tutorial,
    // recorded after an earlier session stored some progress.
    json Record(const std::string& file) const {
        // Both runs below share this folder, which is how the second one finds the progress stored
        // by the first.
        std::string data = " --data-dir " + (dir / "data").string() + " --tutorial-step Completed";
        Played earlier = Play("--headless --frames 540 --seed 4 --hero 3 --autoplay" + data);
        EXPECT_EQ(earlier.code, 0) << earlier.err;
        Played recorded = Play("--headless --frames 720 --seed 21 --hero 3 --autoplay --record " + file + data);
        EXPECT_EQ(recorded.code, 0) << recorded.err;
        std::ifstream in(file);
        // A failed EXPECT in this helper does not stop the calling test, and bad text gives a
        // discarded value here. Callers therefore need to check the result before they index into
        // it.
        return json::parse(in, nullptr, false);
    }
};

TEST_F(ReplayTest, ABotRunReplaysToTheSameHashesEveryTime) {
    std::string file = (dir / "run.json").string();
    json rec = Record(file);
    ASSERT_TRUE(rec.is_object());
    EXPECT_EQ(rec["seed"], 21);
    EXPECT_EQ(rec["hero"], 3);
    EXPECT_EQ(rec["frames"], 720);
    EXPECT_TRUE(rec["prefs"].contains("coin")) << "the earlier run's coins are part of the snapshot";
    bool tapped = false, pressed = false;
    // An input is either a touch or key with a `device`, or a `command`. value() supplies a
    // default for entries that have no device, where indexing would not.
    for (auto& in : rec["inputs"]) {
        tapped = tapped || in.value("device", "") == "TouchDown";
        pressed = pressed || in.contains("command");
    }
    EXPECT_TRUE(tapped && pressed) << "the bot both jumps and fights in the recording";

    // What the replay must print: the recorded hash every 60 frames, then the final one.
    std::vector<std::string> expected;
    for (auto& h : rec["hashes"])
        expected.push_back("replay: frame " + std::to_string(h[0].get<int>()) + " hash " + h[1].get<std::string>());
    // The hash of the last frame is stored apart from the list. With 720 frames the list covers
    // 60, 120 and so on up to 660, which makes 11 lines, and this one is the twelfth.
    expected.push_back("replay: frame 720 hash " + rec["finalHash"].get<std::string>());
    ASSERT_EQ(expected.size(), 12u);

    // Neither playback is given the data folder or the seed, hero and frame count of the
    // recording; those come from the file.
    Played first = Play("--replay " + file), second = Play("--replay " + file);
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(second.code, 0) << second.err;
    // Comparing whole lists checks the order and the number of the lines as well as the hashes.
    EXPECT_EQ(Lines(first.out, "replay: frame"), expected);
    EXPECT_EQ(Lines(second.out, "replay: frame"), expected);
    EXPECT_NE(first.out.find("replay: the same as the recording"), std::string::npos);
}

// A phone's screen: the headless run lays out the view and the interface at that size, as a window of it would,
// and the replay plays at the recorded size, so presses land where they were recorded.
TEST_F(ReplayTest, ARunRecordedAtAnotherSizePressesWithinItAndReplaysTheSame) {
    std::string file = (dir / "phone.json").string();
    Played recorded = Play("--headless --frames 400 --seed 21 --hero 3 --autoplay --size 2400x1080 --record " + file +
                           " --data-dir " + (dir / "data").string() + " --tutorial-step Completed");
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    std::ifstream in(file);
    json rec = json::parse(in, nullptr, false);
    ASSERT_TRUE(rec.is_object());
    EXPECT_EQ(rec["width"], 2400);
    int presses = 0, beyondTheDefault = 0;
    for (auto& touch : rec["inputs"]) {
        // Commands have no device and other touches repeat the gesture, so only the start of a
        // press is counted.
        if (touch.value("device", "") != "TouchDown") continue;
        ++presses;
        const float x = touch["x"], y = touch["y"];
        EXPECT_TRUE(x >= 0 && x < 2400 && y >= 0 && y < 1080) << touch.dump();
        // The condition adds 1 for a press beyond 1280x720 in either direction. A press at x 2000,
        // y 500 counts, and one at x 600, y 500 does not.
        beyondTheDefault += x >= 1280 || y >= 720;
    }
    // Without a single press the bounds check in the loop would pass while testing nothing.
    EXPECT_GT(presses, 0);
    EXPECT_GT(beyondTheDefault, 0) << "the presses were laid out for 1280x720, not the screen asked for";
    // No --size is given, so the playback has to take 2400x1080 from the file.
    Played replayed = Play("--replay " + file);
    EXPECT_EQ(replayed.code, 0) << replayed.out << replayed.err;
    EXPECT_NE(replayed.out.find("replay: the same as the recording"), std::string::npos) << replayed.out;
}

TEST_F(ReplayTest, AReplayWithoutTheRecordedInputsDiffersAndFails) {
    std::string file = (dir / "run.json").string();
    json rec = Record(file);
    ASSERT_FALSE(rec["inputs"].empty());
    // The recorded hashes stay in the file, so playing without the inputs drifts away from them.
    rec["inputs"] = json::array();
    Write(dir / "bare.json", rec.dump());
    Played p = Play("--replay " + (dir / "bare.json").string());
    EXPECT_EQ(p.code, 3) << p.out << p.err;
    EXPECT_NE(p.out.find("replay: differs from the recording"), std::string::npos) << p.out;
}

TEST_F(ReplayTest, BadReplayFilesAreRefusedWithTheirFieldNamed) {
    // This is a small file that is still accepted: it has no inputs, prefs, frame times or hashes.
    // The cases below each spoil one thing in it.
    json valid = {{"fivefoldReplay", 1}, {"seed", 1},       {"hero", 0},     {"tutorialStep", "Completed"},
                  {"scene", -1},         {"width", 1280},   {"height", 720}, {"frames", 30}};
    Write(dir / "valid.json", valid.dump());
    Played ok = Play("--replay " + (dir / "valid.json").string());
    EXPECT_EQ(ok.code, 0) << ok.err;
    // A run of 30 frames ends before the first hash at frame 60, so only the final one is printed.
    EXPECT_EQ(Lines(ok.out, "replay: frame").size(), 1u) << ok.out;

    // Works on a copy of the valid replay and sets a single field, so the refusal can only be
    // about that field.
    auto with = [&](const std::string& key, json value) {
        json j = valid;
        j[key] = std::move(value);
        return j.dump();
    };
    struct Case {
        std::string name, text, logged;
    };
    // The limits follow from the valid file: it has 30 frames, so an input at frame 31 lies past
    // the end and a single frame time is too few. json::array makes a list whatever the braces
    // hold, where bare braces around pairs could be read as an object.
    const std::vector<Case> cases = {
        {"not JSON", "{\"seed\": ", "not JSON"},
        {"a list", "[1, 2]", "expected a JSON object"},
        {"another version", with("fivefoldReplay", 2), "fivefoldReplay"},
        {"no such hero", with("hero", 7), "hero: out of range"},
        {"a negative seed", with("seed", -1), "seed: out of range"},
        {"an unknown step", with("tutorialStep", "Dance"), "tutorialStep"},
        {"an unknown device", with("inputs", json::array({{{"frame", 1}, {"device", "Wiggle"}}})), "inputs[0].device"},
        {"a key out of range",
         with("inputs", json::array({{{"frame", 1}, {"device", "KeyDown"}, {"code", 999}, {"x", 0}, {"y", 0}}})),
         "inputs[0].code"},
        {"an unknown command", with("inputs", json::array({{{"frame", 1}, {"command", "Fly"}}})), "inputs[0].command"},
        {"inputs going back",
         with("inputs", json::array({{{"frame", 5}, {"command", "Skill1"}}, {{"frame", 2}, {"command", "Skill2"}}})),
         "inputs[1].frame: goes back in time"},
        {"an input past the end", with("inputs", json::array({{{"frame", 31}, {"pause", true}}})), "inputs[0].frame"},
        {"a stored value of no kind", with("prefs", {{"coin", {{"int", "many"}}}}), "prefs.coin"},
        {"frame times short", with("frameTimes", json::array({0.016})), "frameTimes"},
        {"a hash that is not a pair", with("hashes", json::array({"ABC"})), "hashes[0]"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, and it is closed before the game starts
        // because the stream inside Write is a temporary.
        Write(dir / "bad.json", c.text);
        Played p = Play("--replay " + (dir / "bad.json").string());
        EXPECT_EQ(p.code, 1) << c.name << "\n" << p.err;
        EXPECT_NE(p.err.find(c.logged), std::string::npos) << c.name << "\n" << p.err;
    }
    Played missing = Play("--replay " + (dir / "nothing-here.json").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
}

}  // namespace
