/*
 * Checks the text tables: loading JSON by language, looking up by key and filling numbered
 * placeholders. The fixture writes tables into a temporary folder, makes it the content root and
 * collects error lines. English is the base, and another language is laid over it entry by entry,
 * so whatever is missing or refused falls back to the English text. A test that needs different
 * tables rewrites the file before it calls Load.
 */
#include "game/core/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using GameScripts::Texts;

namespace {

// A content folder holding text tables, made the content root for the test's length.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root is global, so the old one is kept and put back in TearDown.
        _oldRoot = engine::ContentFile::contentRoot();
        std::filesystem::create_directories(_dir / "texts");
        engine::ContentFile::SetContentRoot(_dir.Path().string());
        // The listener captures this, so it has to be removed before the fixture is destroyed.
        _listener = engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors.emplace_back(line);
        });
        Table("en", R"({"menu.fight": "Fight", "hud.coins": "{0} coins", "popup.trade": "{0} gems for {1} coins"})");
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::ContentFile::SetContentRoot(_oldRoot);
        // Drops the loaded texts, or the next test could read entries from a folder that no longer
        // exists.
        Texts::Clear();
    }
    // Writing a file does not change texts already loaded; a Load has to follow.
    void Table(const std::string& language, const std::string& json) { _dir.Write("texts/" + language + ".json", json); }

    std::vector<std::string> errors;

private:
    testing_support::TempDir _dir;
    std::string _oldRoot;
    int _listener = 0;
};

TEST_F(TextsTest, GetsTheBaseTextByKey) {
    ASSERT_TRUE(Texts::Load());
    EXPECT_EQ(Texts::Get("menu.fight"), "Fight");
    EXPECT_EQ(Texts::language(), "en");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextsTest, LoadsOnFirstUse) {
    // Leaves nothing loaded, so the Get below has to load the base table by itself.
    Texts::Clear();
    EXPECT_EQ(Texts::Get("menu.fight"), "Fight");
}

TEST_F(TextsTest, AMissingKeyIsShownAsItselfAndLoggedOnce) {
    Texts::Load();
    EXPECT_EQ(Texts::Get("menu.nowhere"), "menu.nowhere");
    EXPECT_EQ(Texts::Get("menu.nowhere"), "menu.nowhere");
    // Two lookups of the same missing key give one line, so a text asked for again and again does
    // not flood the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("menu.nowhere"), std::string::npos);
}

TEST_F(TextsTest, FormatsNumbersAndNamesIntoPlaceholders) {
    Texts::Load();
    EXPECT_EQ(Texts::Format("hud.coins", 250), "250 coins");
    EXPECT_EQ(Texts::Format("popup.trade", 10, "250"), "10 gems for 250 coins");
}

// Placeholders are numbered from 0 and may come in another order than the arguments: "{1} of {0}"
// with 5 and 3 gives "3 of 5". The whole number between the braces counts, so {10} is the eleventh
// argument and not {1} followed by a 0.
TEST(TextsFill, ReplacesOnlyWholePlaceholdersThatHaveArguments) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{1} of {0}", {"5", "3"}, "3 of 5"},
        {"{0}{0}", {"ab"}, "abab"},
        {"x{2}y", {"a"}, "x{2}y"},          // no argument: left visible
        {"{ 0} {a} {} {", {"z"}, "{ 0} {a} {} {"},  // not placeholders
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"", {"a"}, ""},
        {"no braces", {}, "no braces"},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts::Fill(c.text, c.args), c.expected) << c.text;
}

TEST_F(TextsTest, BadEntriesAreLoggedAndSkipped) {
    // Two entries are bad, a value that is a number and the key "Menu Bad", which gives the two
    // errors counted below. The good entry after them must still load.
    Table("en", R"({"menu.fight": "Fight", "menu.count": 3, "Menu Bad": "x", "menu.ok": "OK"})");
    Texts::Load();
    EXPECT_EQ(Texts::Get("menu.fight"), "Fight");
    EXPECT_EQ(Texts::Get("menu.ok"), "OK");
    auto keys = Texts::Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"menu.fight", "menu.ok"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("texts/en.json"), std::string::npos);
}

TEST_F(TextsTest, ATableThatIsNotAnObjectLeavesNoTexts) {
    // Valid JSON, but with an array at the top where key and text pairs are needed.
    Table("en", R"(["Fight"])");
    Texts::Load();
    EXPECT_TRUE(Texts::Keys().empty());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(Texts::Get("menu.fight"), "menu.fight");
}

TEST_F(TextsTest, ASecondLanguageIsReadOverTheBase) {
    Table("fr", R"({"menu.fight": "Combat", "hud.coins": "{0} pièces"})");
    ASSERT_TRUE(Texts::Load("fr"));
    EXPECT_EQ(Texts::language(), "fr");
    EXPECT_EQ(Texts::Get("menu.fight"), "Combat");
    EXPECT_EQ(Texts::Format("hud.coins", 7), "7 pièces");
    EXPECT_EQ(Texts::Format("popup.trade", 1, 2), "1 gems for 2 coins");  // not translated: English
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextsTest, TranslatedEntriesMustMatchTheBaseKeysAndPlaceholders) {
    // The first entry adds a placeholder, the second loses one and the third has no base key, so
    // all three are skipped. The fourth uses the same placeholders in another order, which is
    // allowed because word order differs between languages.
    Table("fr", R"({"menu.fight": "Combat {0}", "hud.coins": "pièces", "menu.extra": "Plus", "popup.trade": "{1} / {0}"})");
    Texts::Load("fr");
    EXPECT_EQ(Texts::Get("menu.fight"), "Fight");
    EXPECT_EQ(Texts::Get("hud.coins"), "{0} coins");
    EXPECT_EQ(Texts::Get("popup.trade"), "{1} / {0}");
    // This lookup fails as well and logs the fourth error.
    EXPECT_EQ(Texts::Get("menu.extra"), "menu.extra");
    EXPECT_EQ(errors.size(), 4u);  // three skipped entries and the missing key
}

TEST_F(TextsTest, AnUnknownOrUnsafeLanguageKeepsEnglish) {
    for (const char* language : {"de", "../en", "EN", "e", "pt-br", ""}) {
        // Emptied for each language, so the count below shows that each bad one logs exactly one
        // error.
        errors.clear();
        EXPECT_FALSE(Texts::Load(language)) << language;
        // A failed load must not leave the game without texts: English stays loaded and is
        // reported as the language.
        EXPECT_EQ(Texts::language(), "en");
        EXPECT_EQ(Texts::Get("menu.fight"), "Fight");
        EXPECT_EQ(errors.size(), 1u) << language;
    }
    EXPECT_TRUE(Texts::IsLanguageCode("pt-BR"));
    EXPECT_TRUE(Texts::IsLanguageCode("fil"));
}

}  // namespace
