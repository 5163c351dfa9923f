/*
 * Checks the engine's clocks and its random numbers. The time tests feed frames of known length to
 * the world and compare scaled time, unscaled time and the number of fixed steps counted by a
 * component. The random tests seed the shared generator first, which makes their draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "Journal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Random;
using engine::Time;

namespace {

class FixedCounter : public engine::Component {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

class TimeTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    for (int i = 0; i < 60; ++i) Frame(1 / 60.f);
    // Sixty frames of 1/60 s make one second, which holds about 50 fixed steps. The tolerance of 1
    // allows for a step that rounding pushes over the edge.
    EXPECT_NEAR(c->fixed, 50, 1);
    EXPECT_NEAR(Time::time, 1.0, 1e-4);
}

TEST_F(TimeTest, TimeScaleZeroStopsScaledTimeAndFixedStepsOnly) {
    auto* c = engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    Frame();
    int fixedBefore = c->fixed;
    double scaledBefore = Time::time, unscaledBefore = Time::unscaledTime;
    Time::timeScale = 0;
    for (int i = 0; i < 30; ++i) Frame(1 / 60.f);
    EXPECT_EQ(c->fixed, fixedBefore);
    EXPECT_EQ(Time::time, scaledBefore);
    EXPECT_EQ(Time::deltaTime, 0.f);
    // Thirty frames of 1/60 s are 0.5 s, which unscaled time counts although the scale is zero.
    EXPECT_NEAR(Time::unscaledTime - unscaledBefore, 0.5, 1e-4);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1 / 60.f, 1e-6);
}

TEST_F(TimeTest, LongFrameIsClampedForScaledTimeOnly) {
    Frame(2.f);
    // At about 50 fixed steps a second, an unclamped frame of 2 s would call for some 100 of them
    // at once.
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.f);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperEnd) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range gives back its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::InitState(11);
    // Both start well away from the limits checked below, so draws near the ends are needed to
    // pass. About 100 of the 20000 should fall within 0.01 of either end.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

}  // namespace
