/*
 * Checks how stage text becomes level settings and what happens to bad input. Text or a file is
 * loaded into a ContentFile, LevelSettings::Read takes the fields from it, and problems are
 * collected in that same ContentFile while reading continues. A test therefore looks at two
 * results: the settings, which hold defaults or leave out what was unusable, and the error list,
 * which names the field at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "game/run/LevelSettings.h"

using engine::ContentFile;
using GameScripts::LevelSettings;

namespace {

// The caller supplies the file object because Read adds its errors to it, and the tests inspect
// them afterwards.
LevelSettings Read(const std::string& text, ContentFile& file) {
    file = ContentFile::FromText("stages/test.json", text);
    return LevelSettings::Read(file);
}

// Matches part of a line, so a test can name the field and the reason without spelling out the
// whole message.
bool HasError(const ContentFile& file, const std::string& text) {
    for (const std::string& e : file.errors())
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// A valid stage that leaves some fields out on purpose: delayActiveTime, the boss and the second
// wave's listPlatform. None of these absences may count as an error.
const char* kSound = R"({
  "startGameSpawnPoint": [-4, -1], "postYSpawnPlatform": -3, "rangePosYSpawnItem": [0, 2],
  "soulBox": {"rangeSpecialTile": [70, 140]},
  "itemGroups": [{"rangeItem": [14, 28], "listPoolKey": ["CoinGroup1", "ItemMagnet"]}],
  "waves": [{"waveLength": 70, "gameSpeed": 5, "distanceBetweenPlatform": [7, 14], "listPlatform": ["A", "B"]},
            {"waveLength": 140, "gameSpeed": 6, "distanceBetweenPlatform": [0, 0]}]
})";

// Reads the shipped stage rather than text made for the test, so retuning that stage can fail
// here. It must open at speed 5, rise strictly from wave to wave and finish between 7.5 and 8.5.
TEST(LevelSettingsTest, TheFirstStageLoadsCleanlyWithRisingSpeeds) {
    ContentFile file = ContentFile::Load("stages/stage1.json");
    LevelSettings s = LevelSettings::Read(file);
    EXPECT_TRUE(file.ok());
    // Has to stop the test when it fails, since front() and back() on an empty list are undefined.
    ASSERT_GE(s.listWaveSetting.size(), 4u);
    EXPECT_FLOAT_EQ(s.listWaveSetting.front().gameSpeed, 5);
    for (size_t i = 1; i < s.listWaveSetting.size(); ++i)
        EXPECT_GT(s.listWaveSetting[i].gameSpeed, s.listWaveSetting[i - 1].gameSpeed);
    EXPECT_NEAR(s.listWaveSetting.back().gameSpeed, 8, 0.5);
    EXPECT_TRUE(s.specialItemSetting.has_value());
    EXPECT_FALSE(s.listGroupItemSetting.empty());
}

TEST(LevelSettingsTest, ASoundTableIsReadFieldByField) {
    ContentFile file;
    LevelSettings s = Read(kSound, file);
    EXPECT_TRUE(file.ok());
    EXPECT_FLOAT_EQ(s.delayActiveTime, 2.5f) << "the default when absent";
    EXPECT_EQ(s.startGameSpawnPoint, (engine::Vec2{-4, -1}));
    ASSERT_EQ(s.listWaveSetting.size(), 2u);
    EXPECT_EQ(s.listWaveSetting[0].platformNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(s.listWaveSetting[1].platformNames.empty()) << "a wave without platforms";
    ASSERT_EQ(s.listGroupItemSetting.size(), 1u);
    EXPECT_EQ(s.listGroupItemSetting[0].listPoolKey.size(), 2u);
    EXPECT_TRUE(s.bossTemplatePath.empty());
}

// Each row breaks one thing and gives the number of waves that survive. A wave with a bad length,
// speed or distance is dropped whole, giving 0. An empty listPlatform is reported but the wave
// stays, giving 1, unlike an absent list, which is no error at all. Mistakes in item groups, the
// soul box or the delay leave the waves untouched.
TEST(LevelSettingsTest, BadEntriesAreReportedByFieldAndLeftOut) {
    struct Case {
        const char* text;
        const char* error;  // expected in one error line
        size_t waves;
    } cases[] = {
        {R"({"waves": [{"waveLength": -1, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}]})",
         "waves[0].waveLength: expected a number from 1 to 100000", 0},
        {R"({"waves": [{"waveLength": 1e18, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}]})",
         "waves[0].waveLength: expected a number from 1 to 100000", 0},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 0, "distanceBetweenPlatform": [1, 2]}]})",
         "waves[0].gameSpeed: expected a number above 0", 0},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": "fast", "distanceBetweenPlatform": [1, 2]}]})",
         "waves[0].gameSpeed: expected a number", 0},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [-1, 2]}]})",
         "waves[0].distanceBetweenPlatform: expected distances of 0 or more", 0},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2], "listPlatform": []}]})",
         "waves[0].listPlatform: is empty", 1},
        {R"({"waves": []})", "waves: no usable wave", 0},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}],
             "itemGroups": [{"rangeItem": [1, 2], "listPoolKey": ["Dragon"]}]})",
         "itemGroups[0].listPoolKey[0]: unknown pool key \"Dragon\"", 1},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}],
             "itemGroups": [{"rangeItem": [0, 0], "listPoolKey": ["ItemGem"]}]})",
         "itemGroups[0].rangeItem: expected distances of 0 or more with a max above 0", 1},
        {R"({"waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}],
             "soulBox": {"rangeSpecialTile": [3]}})",
         "soulBox.rangeSpecialTile: expected [x, y]", 1},
        {R"({"delayActiveTime": -2, "waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [1, 2]}]})",
         "delayActiveTime: expected 0 or more", 1},
        {"{ not json", "is not valid JSON", 0},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a logged line can only come from the text being read now.
        engine::LogCapture log;
        ContentFile file;
        LevelSettings s = Read(c.text, file);
        EXPECT_TRUE(HasError(file, std::string("stages/test.json: ") + c.error) || HasError(file, c.error))
            << c.text << "\n first error: " << (file.errors().empty() ? "none" : file.errors().front());
        EXPECT_EQ(s.listWaveSetting.size(), c.waves) << c.text;
        EXPECT_FALSE(log.Lines().empty()) << "errors reach the log";
    }
}

// Covers what the settings hold after a bad entry: a negative delay falls back to 2.5, reversed
// ranges are swapped, so [20, 10] becomes 10 to 20, and an unknown pool key is removed while its
// group lives on with the remaining one.
TEST(LevelSettingsTest, SafeValuesStandInForBadOnes) {
    ContentFile file;
    LevelSettings s = Read(R"({"delayActiveTime": -2, "rangePosYSpawnItem": [3, 1], "soulBox": {"rangeSpecialTile": [0, 0]},
        "itemGroups": [{"rangeItem": [20, 10], "listPoolKey": ["ItemGem", "Nope"]}],
        "waves": [{"waveLength": 7, "gameSpeed": 5, "distanceBetweenPlatform": [2, 1]}]})",
                           file);
    EXPECT_FALSE(file.ok());
    EXPECT_FLOAT_EQ(s.delayActiveTime, 2.5f);
    EXPECT_EQ(s.rangePosYSpawnItem, (engine::Vec2{1, 3})) << "a reversed range is put in order";
    EXPECT_EQ(s.listWaveSetting[0].distanceBetweenPlatform, (engine::Vec2{1, 2}));
    // A range of [0, 0] would make the box due again after 0 s, so the whole entry is left out.
    EXPECT_FALSE(s.specialItemSetting.has_value()) << "no soul box every frame";
    ASSERT_EQ(s.listGroupItemSetting.size(), 1u);
    EXPECT_EQ(s.listGroupItemSetting[0].rangeItem, (engine::Vec2{10, 20}));
    EXPECT_EQ(s.listGroupItemSetting[0].listPoolKey.size(), 1u);
}

// Loading a missing file doesn't stop the program: the failure is kept as an error in the file
// object, and reading from it still returns settings, with no waves and no soul box.
TEST(LevelSettingsTest, AMissingFileIsReportedAndGivesAnEmptyStage) {
    ContentFile file = ContentFile::Load("stages/no-such-stage.json");
    LevelSettings s = LevelSettings::Read(file);
    EXPECT_TRUE(HasError(file, "no-such-stage.json: cannot be read"));
    EXPECT_TRUE(s.listWaveSetting.empty());
    EXPECT_FALSE(s.specialItemSetting.has_value());
}

}  // namespace
