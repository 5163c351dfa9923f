/*
 * Drives single tweens through their whole life: delay, loops, pause, completion, kill and the
 * loss of their target. Most tests tween a plain float in a Box, so values can be compared without
 * any transform; the later ones use game objects to check targets and axes. Time moves only when a
 * test steps the world, and the steps are mostly powers of two, which lets many checks ask for
 * exact equality. Counters and lists filled by callbacks show how often and in which order events
 * fire.
 */
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

// A float that can be tweened. The getter and setter capture this, so a Box must not move or go
// out of scope while the world still steps its tween.
struct Box {
    float value = 0;
    Tween To(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Box box;
    box.To(1, 1);
    Run(0.5f, 0.25f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear default would give 0.5.
    EXPECT_FLOAT_EQ(box.value, 0.75f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenWhenItEnds) {
    Box box;
    int starts = 0;
    box.To(1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.25f);
    EXPECT_EQ(box.value, 0.f);
    EXPECT_EQ(starts, 0);
    box.value = 0.5f;  // moved by someone else before the tween starts
    // 1 s has now passed, 0.5 s of it after the delay. The start is read when the delay ends, so
    // the value is 0.5 + 0.5 * 0.5 = 0.75; a start read at creation would give 0.5.
    Run(0.75f);
    EXPECT_FLOAT_EQ(box.value, 0.75f);  // half way from 0.5 to 1
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> samples;  // every 0.25 s
    };
    // Each list has one sample more than the loops need, to show that the value rests after the
    // end. An odd number of yoyo loops ends at 1 and an even number back at 0. With Restart the
    // sample on a loop boundary already shows the new loop's 0, except at the very end, which
    // stays at 1.
    const Case cases[] = {
        {3, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
        {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
        {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
    };
    for (const Case& c : cases) {
        // Drops the tween of the previous case, whose callbacks refer to locals that are gone by
        // now.
        SetUp();
        Box box;
        int steps = 0, completes = 0;
        box.To(1, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            Run(0.25f, 0.25f);
            seen.push_back(box.value);
        }
        EXPECT_EQ(seen, c.samples) << c.loops;
        // The last loop counts as a step too, so steps equals the loop count while OnComplete
        // fires once for the whole tween.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    Box box;
    // A loop count of -1 never runs out: the 10 s below are 20 loops of 0.5 s.
    Tween t = box.To(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Run(10);
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Box scaled, unscaled;
    scaled.To(1, 1).SetEase(Ease::Linear);
    unscaled.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0;
    Run(0.5f);
    EXPECT_EQ(scaled.value, 0.f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    Time::timeScale = 0.5f;
    Run(0.5f);
    // The scaled tween stood still for the first 0.5 s and then got 0.5 * 0.5 = 0.25 s, while the
    // unscaled one has had its full second.
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_EQ(unscaled.value, 1.f);
}

TEST_F(TweenTest, CompletionRunsOnCompleteThenOnKillOnce) {
    Box box;
    std::vector<std::string> calls;
    Tween t = box.To(2, 0.5f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    Run(0.375f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(calls.empty());
    Run(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box.value, 2.f);
    // The order counts: a kill handler can rely on the completion handler having run already.
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    Box a, b;
    int aComplete = 0, aKill = 0, bComplete = 0, bKill = 0;
    Tween ta = a.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++aComplete; }).OnKill([&] { ++aKill; });
    Tween tb = b.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++bComplete; }).OnKill([&] { ++bKill; });
    Run(0.25f);
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(a.value, 0.25f);
    EXPECT_EQ(b.value, 1.f);
    // A plain kill leaves the value and skips OnComplete; Kill(true) jumps to the end value and
    // fires OnComplete. OnKill fires once in both cases.
    EXPECT_EQ((std::vector<int>{aComplete, aKill, bComplete, bKill}), (std::vector<int>{0, 1, 1, 1}));
    Run(1);
    EXPECT_EQ(a.value, 0.25f);
}

TEST_F(TweenTest, OldHandlesStayDeadWhenTheirTweenIsReused) {
    Box box;
    Tween old = box.To(1, 0.125f);
    Run(0.25f);
    ASSERT_FALSE(old.IsActive());
    std::vector<Tween> fresh;
    // A handle must recognise its own tween and not just a slot, or the calls on old below would
    // stop or delay one of these.
    for (int i = 0; i < 100; ++i) fresh.push_back(box.To(5, 10));  // some of these reuse old's slot
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.SetDelay(3);
    for (auto& t : fresh) EXPECT_TRUE(t.IsActive());
}

// Has no behaviour; it only gives a tween a component as its target.
struct Counter : Component {};

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    // Destroying the component must end only the tween bound to it; destroying the object must end
    // both, since it takes its transform and components along.
    for (bool destroyComponent : {false, true}) {
        SetUp();
        GameObject* go = GameObject::Create("mover");
        auto* counter = go->AddComponent<Counter>();
        int callbacks = 0, applied = 0;
        auto count = [&] { ++callbacks; };
        Tween move = Tween::Move(go->transform(), {10, 0}, 10).OnComplete(count).OnKill(count);
        // The lambdas say nothing about an owner, so SetTarget is what ties this tween to the
        // counter's life.
        Tween fade = Tween::To([] { return 0.f; }, [&](float) { ++applied; }, 1, 1)
                         .SetTarget(counter)
                         .OnComplete(count)
                         .OnKill(count);
        Run(0.25f);
        EXPECT_GT(go->transform().position().x, 0.f);
        if (destroyComponent)
            Object::Destroy(counter);
        else
            Object::Destroy(go);
        Run(0.125f);  // gone at the end of this frame
        // The setter may still run during the frame of the destruction, so counting starts afresh
        // after it.
        applied = 0;
        Run(2);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(applied, 0);
        EXPECT_FALSE(fade.IsActive());
        // The move lasts 10 s and only about 2.4 s have passed, so it is still running unless its
        // object was destroyed.
        EXPECT_EQ(move.IsActive(), destroyComponent);
    }
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween::MoveX(a->transform(), 4, 1);
    Tween::Scale(a->transform(), 2.f, 1);
    Tween tb = Tween::MoveX(b->transform(), 4, 1);
    Run(0.25f);
    EXPECT_TRUE(Tween::IsTweening(a));
    // The tweens were made on the transform but are found through its game object. The flag
    // completes them, so x jumps to 4 and the scale to 2.
    EXPECT_EQ(Tween::KillTweensOf(a, true), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_EQ(a->transform().position().x, 4.f);
    EXPECT_EQ(a->transform().localScale(), (Vec2{2, 2}));
    EXPECT_TRUE(tb.IsActive());
    EXPECT_EQ(Tween::KillTweensOf(nullptr), 0);
}

TEST_F(TweenTest, AxisMovesKeepTheOtherAxisAndRelativeAddsToTheStart) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({100, 100});
    GameObject* go = GameObject::Create("child", &parent->transform());
    go->transform().SetLocalPosition({3, 1});
    Tween::LocalMoveX(go->transform(), 2, 1).SetRelative();
    // Runs alongside the x tween on the same transform, so each must write only its own axis.
    // Relative x ends at 3 + 2 = 5 in local space, while y ends at 50 in world space although the
    // parent stands at 100.
    Tween::MoveY(go->transform(), 50, 1);
    Run(1.5f);
    EXPECT_EQ(go->transform().localPosition().x, 5.f);
    EXPECT_EQ(go->transform().position().y, 50.f);
}

TEST_F(TweenTest, PausedTweensWait) {
    Box box;
    Tween t = box.To(1, 1).SetEase(Ease::Linear).Pause();
    Run(0.5f);
    EXPECT_EQ(box.value, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.5f);
    // The paused half second does not count: only the 0.5 s after Play moves the value.
    EXPECT_EQ(box.value, 0.5f);
}

TEST_F(TweenTest, CountUpsEndExactlyOnTheirEndValue) {
    int coins = 37;
    std::vector<int> shown;
    Tween::To([&] { return coins; },
              [&](int v) {
                  coins = v;
                  shown.push_back(v);
              },
              74, 1)
        .SetEase(Ease::Linear);
    float x = 0.1f;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 0.7f, 1).SetEase(Ease::OutElastic);
    // 60 steps of 1/60 s need not add up to exactly 1 s, so ten more frames make sure both tweens
    // are over. The end values must then be exact, not merely close.
    for (int i = 0; i < 70; ++i) World::Get().Frame(1.f / 60.f);
    EXPECT_EQ(coins, 74);
    EXPECT_EQ(x, 0.7f);
    // A linear count from 37 to 74 must never step back, and more than 30 setter calls show that
    // it climbs gradually.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 30u);
}

TEST_F(TweenTest, TheGetterDecidesWholeNumbersOrNot) {
    int whole = 0;
    float smooth = 0;
    // The end value is a float here, but the getter returns an int, and that makes the tween
    // round: 10 * 0.375 = 3.75 is set as 4, where cutting off would give 3.
    Tween::To([&] { return whole; }, [&](int v) { whole = v; }, 10.f, 1).SetEase(Ease::Linear);
    Tween::To([&] { return smooth; }, [&](float v) { smooth = v; }, 1, 1).SetEase(Ease::Linear);
    Run(0.375f);
    EXPECT_EQ(whole, 4);  // 3.75 rounded
    EXPECT_EQ(smooth, 0.375f);
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextFrame) {
    Box a, b;
    a.To(1, 0.25f).OnComplete([&] { b.To(1, 0.25f).SetEase(Ease::Linear); });
    Run(0.25f);
    EXPECT_EQ(a.value, 1.f);
    // The new tween gets no time from the frame that created it; one frame of 0.125 s later it is
    // half way through its 0.25 s.
    EXPECT_EQ(b.value, 0.f);
    Run(0.125f);
    EXPECT_EQ(b.value, 0.5f);
}

}  // namespace
