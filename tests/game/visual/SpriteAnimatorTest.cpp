/*
 * Checks how a sprite animation advances, loops, ends, pauses and stops. Each test gets an
 * animator with a single animation from Make, steps the global world by a chosen frame time and
 * reads the current frame or the playing state. The world owns the animator and is reset after
 * each test, so the pointer is good only within that test.
 */
#include "game/visual/SpriteAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

class SpriteAnimatorTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Get().Reset(); }

    SpriteAnimator* Make(int frames, int fps, bool loop) {
        engine::World::Get().BeginHold();
        auto* go = engine::GameObject::Create("anim");
        go->AddComponent<engine::SpriteRenderer>();
        auto* a = go->AddComponent<SpriteAnimator>();
        // The sprites are left blank because the tests look only at frame numbers. The list is
        // filled before EndHold, so the animator already has its animation when the hold ends and
        // plays it without a call from the test.
        SpriteAnimator::SprAnimation anim{"idle", fps, loop, {}};
        for (int i = 0; i < frames; ++i) anim.frames.push_back(std::make_shared<engine::Sprite>());
        a->allAnimation.push_back(anim);
        engine::World::Get().EndHold();
        return a;
    }
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(dt);
    }
};

TEST_F(SpriteAnimatorTest, AdvancesAtTheAnimationRate) {
    auto* a = Make(12, 24, true);
    Frames(15, 1.f / 60.f);  // a quarter of a second: 6 frames at 24 fps
    EXPECT_NEAR(a->currentFrame(), 6, 1);
}

TEST_F(SpriteAnimatorTest, NeverMoreThanOneFramePerRenderedFrame) {
    auto* a = Make(12, 24, true);
    // 48 frames per second against 30 rendered ones would need a skip now and then; the animator
    // must fall behind instead.
    a->speedMultiplier = 2;  // would be 48 frames per second
    int advances = 0, last = a->currentFrame();
    for (int i = 0; i < 30; ++i) {
        engine::World::Get().Frame(1.f / 30.f);
        // Adding 12 before the remainder keeps a loop step positive: from 11 to 0 gives (0 - 11 +
        // 12) % 12 = 1.
        int diff = (a->currentFrame() - last + 12) % 12;
        EXPECT_LE(diff, 1);
        advances += diff;
        last = a->currentFrame();
    }
    EXPECT_LE(advances, 30);
    // The lower bound shows that it advances on nearly every rendered frame, with two to spare.
    EXPECT_GE(advances, 28);
}

TEST_F(SpriteAnimatorTest, OneShotPlaysOnceAndRestsOnItsStartFrame) {
    auto* a = Make(5, 10, false);
    // Records a frame only when it changes. Five frames at 10 fps take half a second and the loop
    // runs over three, so a second round would show up in the list.
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i) {
        engine::World::Get().Frame(1.f / 60.f);
        if (seen.empty() || seen.back() != a->currentFrame()) seen.push_back(a->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(SpriteAnimatorTest, DisablingPausesAndEnablingResumesAtTheSameFrame) {
    auto* a = Make(12, 24, true);
    Frames(20, 1.f / 60.f);
    int frame = a->currentFrame();
    a->gameObject()->SetActive(false);
    Frames(30, 1.f / 60.f);
    a->gameObject()->SetActive(true);
    // Read before another frame runs, so the match can be exact.
    EXPECT_EQ(a->currentFrame(), frame);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(SpriteAnimatorTest, PlayingNothingStopsWithAWarning) {
    auto* a = Make(3, 10, true);
    a->ForcePlay(nullptr, 0, false, false);
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace game
