// Every hero's kit against his rig, as the game builds them: an attack whose animation or event is missing
// would never land, so each one the kit waits on must be there.
#include <fmt/format.h>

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

}  // namespace
