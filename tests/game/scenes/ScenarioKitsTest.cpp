// Every hero's kit as the game builds it: against his rig (an attack whose animation or event is missing would
// never land, so each one the kit waits on must be there), and in the bot's hands.
#include <fmt/format.h>

#include "game/session/Autoplay.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

class ScenarioKitEventsTest : public ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScenarioKitEventsTest, EveryAttackEventTheKitWaitsOnIsInTheHerosRig) {
    ASSERT_TRUE(Boot({"--hero", std::to_string(GetParam())}));
    const auto wanted = skills().AttackEvents();
    EXPECT_GE(wanted.size(), hero()->baseAttackAnimationName.size()) << "the base attacks at least";
    for (const auto& missing : skills().MissingAttackEvents())
        ADD_FAILURE() << fmt::format("\"{}\" has no \"{}\"", missing.animation, missing.event);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, ScenarioKitEventsTest, ::testing::Range(0, GameScripts::kPlayerNameCount));

class ScenarioBotSkillsTest : public ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScenarioBotSkillsTest, TheBotUsesBothSkillsOfTheHero) {
    ASSERT_TRUE(Boot({"--hero", std::to_string(GetParam())}));
    game::Autoplay bot;
    bool used[3] = {};
    for (int i = 0; i < 60 * 40 && !(used[1] && used[2]); ++i) {
        bot.BeforeFrame();
        Frame();
        used[1] = used[1] || skills().skill1Duration() > 0;
        used[2] = used[2] || skills().skill2Duration() > 0;
    }
    EXPECT_TRUE(used[1]) << "skill 1";
    EXPECT_TRUE(used[2]) << "skill 2";
    EXPECT_GE(ReportsOf(GameScripts::TrackingPropertyName::UsingSkillCount).size(), 2u);
}

// Raven and Thor.
INSTANTIATE_TEST_SUITE_P(RavenAndThor, ScenarioBotSkillsTest, ::testing::Values(0, 2));

}  // namespace
