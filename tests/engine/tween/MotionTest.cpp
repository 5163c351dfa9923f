/*
 * Runs shakes, punches, paths and sequences on real game objects by stepping the world frame by
 * frame and reading the transforms back. Tests that look for an extreme step at 1/60 s and track
 * the widest value seen, while tests that check exact times use the fixture's Run, whose 0.125 s
 * frames add up without rounding. Sequence tests also record the order of callbacks, because there
 * the order matters as much as the final position.
 */
#include <cmath>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenSequence.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
    struct Case {
        uint64_t seed;
        Vec2 strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    for (Case c : {Case{1, {0.25f, 0.25f}, 15, 90, true}, Case{2, {10, 2}, 10, 90, true},
                   Case{3, {1, 1}, 30, 180, false}, Case{4, {0.5f, 0}, 5, 0, true}}) {
        // gtest calls SetUp once per test, so each case calls it again to drop the camera and
        // tween of the case before.
        SetUp();
        // Seeding makes the shake repeatable; the seed is also printed on failure to tell which
        // case broke.
        Random::InitState(c.seed);
        GameObject* cam = GameObject::Create("camera");
        const Vec2 start{3, -10};
        cam->transform().SetLocalPosition(start);
        Tween::ShakePosition(cam->transform(), 1, c.strength, c.vibrato, c.randomness, c.fadeOut);
        Vec2 widest{};
        // One frame more than the 60 that make up the second, so the bounds are also checked
        // around the end of the shake.
        for (int i = 0; i < 61; ++i) {
            World::Get().Frame(1.f / 60.f);
            Vec2 off = cam->transform().localPosition() - start;
            EXPECT_LE(std::fabs(off.x), c.strength.x + 1e-4f) << c.seed;
            // The last case has no strength on y, so there the camera must hold its height to
            // within 1e-4.
            EXPECT_LE(std::fabs(off.y), c.strength.y + 1e-4f) << c.seed;
            widest = {std::max(widest.x, std::fabs(off.x)), std::max(widest.y, std::fabs(off.y))};
        }
        // The axes are summed because one of them may be still: for strength {0.5, 0} the shake
        // must reach more than 0.15 in total.
        EXPECT_GT(widest.x + widest.y, 0.3f * (c.strength.x + c.strength.y)) << c.seed;  // it did shake
        Run(0.25f);
        EXPECT_EQ(cam->transform().localPosition(), start) << c.seed;
    }
}

TEST_F(TweenTest, PunchSwingsOutAndSettles) {
    GameObject* button = GameObject::Create("button");
    float widest = 0, mostBack = 0;
    // Two loops of one second take 2 s; the 130 frames below cover about 2.17 s, enough to see the
    // tween end.
    Tween t = Tween::PunchRotation(button->transform(), 20, 1, 3, 1).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 130; ++i) {
        World::Get().Frame(1.f / 60.f);
        widest = std::max(widest, button->transform().localRotation());
        mostBack = std::min(mostBack, button->transform().localRotation());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(widest, 20.f, 0.5f);
    EXPECT_LT(mostBack, -3.f);  // elastic: it swings back past rest
    EXPECT_GE(mostBack, -20.f);
    EXPECT_EQ(button->transform().localRotation(), 0.f);
}

TEST_F(TweenTest, LinearPathRunsAtConstantSpeedToTheLastPoint) {
    GameObject* go = GameObject::Create("soul");
    const Vec2 points[] = {{2, 0}, {2, 2}};
    // The path begins at the object's own position, here the origin, so it is 2 + 2 = 4 units
    // long. At constant speed 0.25 s covers 1 unit and 0.5 s reaches the corner at (2, 0).
    Tween::Path(go->transform(), points, 1, PathType::Linear).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(go->transform().position().x, 1.f, 1e-5f);
    Run(0.25f);
    EXPECT_NEAR(go->transform().position().x, 2.f, 1e-5f);
    EXPECT_NEAR(go->transform().position().y, 0.f, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), (Vec2{2, 2}));
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsPoints) {
    GameObject* go = GameObject::Create("soul");
    go->transform().SetLocalPosition({0, 0});
    const Vec2 points[] = {{0, 0}, {3, 3}, {6, 0}};  // the first is where it stands, so it is not doubled
    Tween::Path(go->transform(), points, 2, PathType::CatmullRom, true);
    float nearest = 1e9f;
    Vec2 last = go->transform().localPosition();
    float longestStep = 0;
    for (int i = 0; i < 125; ++i) {
        World::Get().Frame(1.f / 60.f);
        Vec2 p = go->transform().localPosition();
        // A frame rarely lands exactly on the middle point, so the test keeps the closest approach
        // and allows 0.1.
        nearest = std::min(nearest, Vec2::Distance(p, {3, 3}));
        longestStep = std::max(longestStep, Vec2::Distance(p, last));
        last = p;
    }
    EXPECT_LT(nearest, 0.1f);
    // Two straight legs of about 4.24 over 120 frames average 0.07 a frame, and the default
    // OutQuad starts at about twice its average speed. A limit of 0.3 leaves room for that and
    // still catches a jump.
    EXPECT_LT(longestStep, 0.3f);  // no jump back to a doubled start point
    EXPECT_EQ(go->transform().localPosition(), (Vec2{6, 0}));
}

TEST_F(TweenTest, RelativePathStartsFromWhereItIs) {
    GameObject* go = GameObject::Create("soul");
    go->transform().SetPosition({10, 10});
    const Vec2 points[] = {{1, 0}, {1, 1}};
    // Every point is an offset from the start, not from the point before it: the end is (10, 10) +
    // (1, 1) = (11, 11), where chained offsets would give (12, 11).
    Tween::Path(go->transform(), points, 1).SetRelative();
    Run(1.25f);
    EXPECT_EQ(go->transform().position(), (Vec2{11, 11}));
}

// Collects callback names in the order they fire. The callbacks hold a pointer to the Log, so it
// must stay in place and outlive the tweens that use it.
struct Log {
    std::vector<std::string> lines;
    Tween::Callback Say(std::string what) {
        return [this, what] { lines.push_back(what); };
    }
};

TEST_F(TweenTest, SequencePlaysItsPartsInOrder) {
    GameObject* go = GameObject::Create("panel");
    Log log;
    // Timeline: MoveX from 0 to 1 s with Scale joined at its start until 0.5 s, a gap until 1.5 s,
    // the callback there, then MoveY until 2 s. The inserted callback sits at 0.25 s and adds no
    // length.
    Tween seq =
        Tween::Sequence()
            .Append(Tween::MoveX(go->transform(), 4, 1).SetEase(Ease::Linear).OnComplete(log.Say("moved")))
            .Join(Tween::Scale(go->transform(), 2.f, 0.5f).OnComplete(log.Say("scaled")))
            .AppendInterval(0.5f)
            .AppendCallback(log.Say("called"))
            .Append(Tween::MoveY(go->transform(), 3, 0.5f))
            .InsertCallback(0.25f, log.Say("early"))
            .OnComplete(log.Say("done"));
    EXPECT_EQ(seq.Duration(), 2.f);
    Run(0.5f);
    EXPECT_NEAR(go->transform().position().x, 2.f, 1e-5f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"early", "scaled"}));
    Run(1.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"early", "scaled", "moved", "called"}));
    // At 1.5 s the callback has fired but MoveY has only reached its start, so y has not moved
    // yet.
    EXPECT_EQ(go->transform().position().y, 0.f);
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), (Vec2{4, 3}));
    EXPECT_EQ(log.lines.back(), "done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSequenceRestartsItsParts) {
    float x = 0;
    int calls = 0;
    Tween part = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1, 0.5f).SetEase(Ease::Linear);
    // The callback is appended at the end of the 0.5 s part, so each of the three loops fires it
    // once and the whole sequence lasts 1.5 s.
    Tween seq = Tween::Sequence().Append(part).AppendCallback([&] { ++calls; }).SetLoops(3);
    Run(0.75f);
    // 0.75 s is one full loop plus half of the second: the part has started again from 0 and
    // stands at 0.5.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(calls, 1);
    Run(0.75f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(seq.IsActive());
    // The part's handle stays alive through the loops and dies together with its sequence.
    EXPECT_FALSE(part.IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsPartsAndADeadPartIsSkipped) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween ta = Tween::MoveX(a->transform(), 1, 1);
    Tween tb = Tween::MoveX(b->transform(), 1, 1);
    Tween seq = Tween::Sequence().Append(ta).Append(tb);
    Run(0.5f);
    Object::Destroy(a);  // the first part's target goes; the sequence carries on
    Run(1.0f);
    EXPECT_TRUE(seq.IsActive());
    // 1.5 s have passed, which is half way through the second part's slot from 1 s to 2 s.
    EXPECT_GT(b->transform().position().x, 0.f);
    seq.Kill();
    // A part is owned by its sequence, so killing the sequence also ends the handle kept for the
    // part, and b stays where it was.
    EXPECT_FALSE(tb.IsActive());
    float x = b->transform().position().x;
    Run(1);
    EXPECT_EQ(b->transform().position().x, x);
}

}  // namespace
