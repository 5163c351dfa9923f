// The menus' authored values: the shipped file reads clean, and bad values keep their defaults.
#include <gtest/gtest.h>

#include "engine/core/ContentFile.h"
#include "game/ui/menu/MenuSettings.h"

namespace {

using GameScripts::MenuSettings;

// Reads json from memory into a fresh MenuSettings. Reading starts from the defaults, so a
// rejected field still holds its default on return. The verdict goes out through ok, which is
// written unconditionally and so must not be null.
MenuSettings Read(const char* json, bool* ok) {
    auto file = engine::ContentFile::FromText("menu.json", json);
    MenuSettings s;
    s.Read(file);
    *ok = file.ok();
    return s;
}

TEST(MenuSettingsTest, TheShippedFileReadsCleanWithFourOffersAndThreeStoryPages) {
    engine::ContentFile file = engine::ContentFile::Load("ui/menu.json");
    MenuSettings s;
    s.Read(file);
    EXPECT_TRUE(file.ok());
    EXPECT_EQ(s.listGemToCoinExchange.size(), 4u);
    EXPECT_EQ(s.story.size(), 3u);
    EXPECT_EQ(s.costPerItem, 500);
    EXPECT_EQ(s.coinWatchAds, 500);
}

TEST(MenuSettingsTest, LoadReadsTheFileByItsPathInTheContentFolder) {
    MenuSettings::Load("ui/menu.json");
    EXPECT_EQ(MenuSettings::Current().credits.size(), 4u) << "the shipped credits, not the two default lines";
    // Has to follow the good load: Current() still gives what that load stored, so a count of 4
    // here, not the default 2, shows that the failed load left the values alone.
    MenuSettings::Load("ui/no_such_file.json");
    EXPECT_EQ(MenuSettings::Current().credits.size(), 4u) << "a missing file changes nothing";
}

TEST(MenuSettingsTest, BadValuesAreNamedAndKeepTheirDefaults) {
    const MenuSettings defaults;
    bool ok = true;
    // Each field breaks its own rule: a negative price, a time out of range, an offer costing 0
    // gems and a story of a single page.
    MenuSettings s = Read(R"({"costPerItem": -5, "buyCoinShowTime": 99,
                              "listGemToCoinExchange": [{"gemPay": 0, "coinReceive": 10}],
                              "story": ["only one page"]})",
                          &ok);
    EXPECT_FALSE(ok) << "each bad field is reported";
    EXPECT_EQ(s.costPerItem, defaults.costPerItem);
    EXPECT_FLOAT_EQ(s.buyCoinShowTime, defaults.buyCoinShowTime);
    EXPECT_EQ(s.listGemToCoinExchange.size(), defaults.listGemToCoinExchange.size()) << "no offer is sold for nothing";
    EXPECT_EQ(s.story, defaults.story);
}

}  // namespace
