/*
 * Boots the menu against a copied content folder holding one extra text table, and compares the
 * texts of the live text objects with what that table and the English one provide. The fixture
 * moves the process into the copy before the game starts, so relative content paths lead there.
 * Both tests then settle the menu and collect the shown strings into a set, which makes order and
 * duplicates irrelevant.
 */
#include <filesystem>
#include <set>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
namespace fs = std::filesystem;

namespace {

// The game started in a folder of its own whose content has one more text table, as a translation would ship.
class ScenarioLanguageTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        _cwd = fs::current_path();
        fs::copy(_cwd / "content", _game.Path() / "content", fs::copy_options::recursive);
        _game.Write("content/texts/xx.json", R"({"menu.touch_to_play": "TOCCA PER GIOCARE"})");
        fs::current_path(_game.Path());
    }
    // The game shuts down while still in its own folder. The texts are loaded only after the old
    // folder is back, so later tests do not inherit this one's table.
    void TearDown() override {
        ScenarioTest::TearDown();
        fs::current_path(_cwd);
        GameScripts::Texts::Load();
    }
    static std::set<std::string> ShownTexts() {
        std::vector<engine::Text*> texts;
        engine::World::Get().FindObjectsOfType(texts);
        std::set<std::string> shown;
        for (const auto* t : texts) shown.insert(t->text);
        return shown;
    }

private:
    testing_support::TempDir _game;
    fs::path _cwd;
};

TEST_F(ScenarioLanguageTest, ASecondTableShowsItsTextsAndEnglishWhereItHasNone) {
    ASSERT_TRUE(SettleMenu({"--language", "xx"}));
    EXPECT_EQ(GameScripts::Texts::language(), "xx");
    auto shown = ShownTexts();
    EXPECT_TRUE(shown.count("TOCCA PER GIOCARE"));
    EXPECT_FALSE(shown.count("TOUCH TO PLAY"));
    EXPECT_TRUE(shown.count("FIVEFOLD")) << "a key the translation lacks keeps its English text";
}

TEST_F(ScenarioLanguageTest, WithoutTheFlagTheTextsAreEnglish) {
    ASSERT_TRUE(SettleMenu());
    EXPECT_EQ(GameScripts::Texts::language(), "en");
    auto shown = ShownTexts();
    EXPECT_TRUE(shown.count("TOUCH TO PLAY"));
    EXPECT_FALSE(shown.count("TOCCA PER GIOCARE"));
}

}  // namespace
