// Leaving a run in any of its ways: nothing of the run's state may follow the player out.
#include <functional>

#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

// Starts from the state where a leaked time scale would show: each test first slows time through a
// death, then leaves the run.
class ScenarioLeaveRunTest : public ScenarioTest {
protected:
    // The hero shot down, ten frames into the death's slow motion.
    [[nodiscard]] bool InDeathSlowMotion() {
        if (!Boot()) return false;
        QuietStage();
        if (!Landed() || !HurtDownTo(0) || !health().isDeath()) return false;
        // Ten frames let the slow motion take hold. The result is false if it did not, so a test
        // cannot pass on a time scale that was 1 all along.
        Frame(10);
        return engine::Time::timeScale < 1;
    }
};

TEST_F(ScenarioLeaveRunTest, ARestartDuringTheDeathsSlowMotionRunsTheNewRunAtFullSpeed) {
    ASSERT_TRUE(InDeathSlowMotion());
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    const float from = run().metterRun;
    // 300 frames at 60 a second are 5 s, and 5 s at speed 5 give 25. A slow motion carried over
    // would leave the distance well short of that.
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
        // Each way out needs a death of its own, so the game is shut down and the process state
        // reset before the next case boots again.
        Shutdown();
        game::GameBoot::ResetProcess();
    }
}

}  // namespace

namespace {

// A stage's objects hung under the camera rig, which lives through the run: a flying soul, and an enemy
// standing in for a boss or its shots.
class ScenarioStageObjectsTest : public ScenarioTest {
protected:
    // The camera's parent when it has one, otherwise the camera itself.
    static engine::Transform* rig() {
        engine::Transform& cam = engine::Camera::main()->transform();
        return cam.parent() ? cam.parent() : &cam;
    }
    bool RestartToGameStart() {
        Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
        Frame(2);
        return GameScripts::GameController::instance && hero();
    }
};

TEST_F(ScenarioStageObjectsTest, StageAfterStageWhatTheStageMadeLeavesWithItWhateverItsParent) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    engine::GameObject* box =
        Spawn(CustomPool::PoolName::PoolItem, CustomPool::PoolKey::SoulBox,
              {heroPosition().x + 4, level()->postYSpawnPlatform});
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntil([] { return !ActiveCopies("Efx_SoulHealthFly").empty(); }, 90)) << "a soul flies";
    // Handles, not raw pointers: they are tested after the objects are gone, when a handle reads
    // as false.
    engine::Handle<engine::GameObject> soul = ActiveCopies("Efx_SoulHealthFly").front();
    ASSERT_EQ(soul->transform().parent(), rig());
    engine::Handle<engine::GameObject> standIn = Place("Enemies/Enemy_Blazer", heroPosition() + engine::Vec2{8, 0});
    ASSERT_TRUE(standIn);
    // Under the rig the enemy no longer hangs below anything the stage owns, so unloading by
    // parent alone would miss it.
    standIn->transform().SetParent(rig(), true);

    std::vector<size_t> live;
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(RestartToGameStart());
        EXPECT_FALSE(soul) << "the soul left with its stage";
        EXPECT_FALSE(standIn);
        live.push_back(engine::World::Get().objectCount());
    }
    // The first restart is the baseline, not the first boot, which had the extra box and enemy in
    // it. A failed restart ends the test inside the loop, so all three counts exist here.
    EXPECT_EQ(live[1], live[0]) << "each load of the stage leaves the same number of objects alive";
    EXPECT_EQ(live[2], live[0]);
}

}  // namespace
