/*
 * Checks how coroutines started on a component are run by the world's frames. Runner offers
 * routines for the different waits, which report through steps, flag or the shared Journal, and
 * the tests call Frame to move time on and then look at what has run. A fresh Runner is made for
 * every test, and the world and the journal are cleared afterwards because both outlive the
 * fixture.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {

class Runner : public engine::Component {
public:
    int steps = 0;
    bool flag = false;
    // Counts before it waits, so steps is 1 as soon as the routine starts and then grows by one
    // with every resume.
    Routine Ticker() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
    Routine AfterScaled(float s) {
        co_await engine::WaitForSeconds{s};
        ++steps;
    }
    Routine AfterUnscaled(float s) {
        co_await engine::WaitForSecondsRealtime{s};
        ++steps;
    }
    Routine UntilFlag() {
        co_await engine::WaitUntil{[this] { return flag; }};
        ++steps;
    }
    Routine Child() {
        Journal().push_back("child begins");
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        Journal().push_back("child ends");
    }
    Routine Parent() {
        Journal().push_back("parent begins");
        // Awaiting another routine holds this one back until the child has run to its end, however
        // many frames that takes.
        co_await Child();
        Journal().push_back("parent resumes");
    }
};

// Starts a ticker from its own Update, as gameplay code does.
class StartsInUpdate : public engine::Component {
public:
    Runner* runner = nullptr;
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        runner->StartCoroutine(runner->Ticker());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); runner = GameObject::Create("runner")->AddComponent<Runner>(); }
    void TearDown() override {
        engine::World::Get().Reset();
        Journal().clear();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitThenOncePerFrame) {
    runner->StartCoroutine(runner->Ticker());
    // StartCoroutine itself runs the body up to its first co_await, so one step is there before
    // any frame; two frames then make 3.
    EXPECT_EQ(runner->steps, 1);
    Frame();
    Frame();
    EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, NextFrameMeansTheNextFrameWhenStartedInsideAFrame) {
    auto* starter = runner->gameObject()->AddComponent<StartsInUpdate>();
    starter->runner = runner;
    Frame();
    // Update starts the ticker in the middle of this frame, which gives step 1. If the same frame
    // also satisfied NextFrame, steps would already be 2.
    EXPECT_EQ(runner->steps, 1);
    Frame();
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedAndStaysStopped) {
    runner->StartCoroutine(runner->Ticker());
    Frame();
    runner->gameObject()->SetActive(false);
    Frame();
    runner->gameObject()->SetActive(true);
    Frame();
    Frame();
    // One step at the start and one in the first frame make 2. The frame spent inactive and the
    // two after reactivation add nothing, since the routine was dropped and not merely suspended,
    // as the count of 0 shows.
    EXPECT_EQ(runner->steps, 2);
    EXPECT_EQ(engine::World::Get().routineCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDestroyedOrStopped) {
    engine::RoutineId id = runner->StartCoroutine(runner->Ticker());
    runner->StopCoroutine(id);
    Frame();
    EXPECT_EQ(runner->steps, 1);
    runner->StartCoroutine(runner->Ticker());
    engine::Object::Destroy(runner->gameObject());
    Frame();
    Frame();
    // This counts the routines of the whole world, so the ticker stopped by its id must be gone as
    // well as the one whose owner was destroyed.
    EXPECT_EQ(engine::World::Get().routineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartOne) {
    runner->gameObject()->SetActive(false);
    // An id of 0 means that nothing was started. Calling Ticker() only creates the routine; its
    // body has not run, so steps stays 0.
    EXPECT_EQ(runner->StartCoroutine(runner->Ticker()), 0u);
    EXPECT_EQ(runner->steps, 0);
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
    Time::timeScale = 0.5f;
    runner->StartCoroutine(runner->AfterScaled(0.5f));
    for (int i = 0; i < 50; ++i) Frame(0.01f);  // 0.25 s of scaled time
    EXPECT_EQ(runner->steps, 0);
    // Together with the first loop this is 102 frames, 1.02 s of real time and 0.51 s scaled, just
    // past the 0.5 s asked for. The two frames beyond 100 leave room for float rounding.
    for (int i = 0; i < 52; ++i) Frame(0.01f);
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, UnscaledWaitRunsWhilePaused) {
    Time::timeScale = 0;
    runner->StartCoroutine(runner->AfterScaled(0.1f));
    runner->StartCoroutine(runner->AfterUnscaled(0.1f));
    // Twelve frames are 0.12 s of unscaled time, enough for the 0.1 s wait. Both routines add to
    // the same steps, so 1 means that the scaled one is still waiting.
    for (int i = 0; i < 12; ++i) Frame(0.01f);
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, WaitUntilResumesTheFrameTheConditionHolds) {
    runner->StartCoroutine(runner->UntilFlag());
    Frame();
    Frame();
    EXPECT_EQ(runner->steps, 0);
    runner->flag = true;
    Frame();
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeItsParentGoesOn) {
    runner->StartCoroutine(runner->Parent());
    // The child runs to its first wait within the parent's start, before any frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent begins", "child begins"}));
    Frame();
    EXPECT_EQ(Journal().size(), 2u);
    // The first frame only took the child from its first NextFrame to its second. Three more leave
    // some slack, so the test fixes the order of the last two entries but not the frame in which
    // the parent resumes.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
}

}  // namespace
