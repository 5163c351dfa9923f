// Leaving a run in any of its ways: nothing of the run's state may follow the player out.
#include <functional>

#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

class ScenarioLeaveRunTest : public ScenarioTest {
protected:
    // The hero shot down, ten frames into the death's slow motion.
    [[nodiscard]] bool InDeathSlowMotion() {
        if (!Boot()) return false;
        QuietStage();
        if (!Landed() || !HurtDownTo(0) || !health().isDeath()) return false;
        Frame(10);
        return engine::Time::timeScale < 1;
    }
};

TEST_F(ScenarioLeaveRunTest, ARestartDuringTheDeathsSlowMotionRunsTheNewRunAtFullSpeed) {
    ASSERT_TRUE(InDeathSlowMotion());
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    const float from = run().metterRun;
    Frame(300);
    EXPECT_NEAR(run().metterRun - from, 25.f, 0.5f) << "5 s at the start speed of 5";
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(ScenarioLeaveRunTest, EveryOtherWayOutOfARunInTheDeathsSlowMotionRestoresTheTimeScale) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    for (const Case& c : {Case{"new game", [] { run().InitNewGame(); }}, Case{"exit", [] { run().ExitGame(); }},
                          Case{"end", [] { run().EndGame(); }}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(InDeathSlowMotion());
        c.leave();
        Frame(3);
        EXPECT_EQ(engine::Time::timeScale, 1.f);
        Shutdown();
        game::GameBoot::ResetProcess();
    }
}

}  // namespace
