// What a scenario run's dump tells about the level flow.
#include "game/session/ScenarioDump.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

using ScenarioDumpTest = ScenarioTest;

// Builds the scenario dump twice, after boot and again with the hero's health at zero, and checks
// the level flow's fields in each.
TEST_F(ScenarioDumpTest, TheDumpHoldsTheLevelFlowsStateAndWaveIndex) {
    ASSERT_TRUE(Boot());
    nlohmann::json flow = game::ScenarioDump::Build()["levelFlow"];
    EXPECT_EQ(flow["state"], "LevelRun");
    EXPECT_EQ(flow["waveIndex"], 0);
    EXPECT_EQ(flow["isLevelActive"], true);
    // This call sets the state that the second dump reads back as None.
    QuietStage();
    ASSERT_TRUE(Landed());
    ASSERT_TRUE(HurtDownTo(0));
    flow = game::ScenarioDump::Build()["levelFlow"];
    EXPECT_EQ(flow["state"], "None");
    EXPECT_EQ(flow["isLevelActive"], false) << "the level flow waits while the hero is down";
}

}  // namespace
