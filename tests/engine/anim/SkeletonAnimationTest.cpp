/*
 * Runs the SkeletonAnimation component inside a real World and checks how it is stepped, posed and
 * drawn. Tests spawn objects that share one rig, set animations on their state and call World's
 * Frame, which advances the active instances by scaled time. Poses are worked out when the
 * skeleton is looked at, so reading a rotation is itself part of what is tested. Other cases
 * change the instance list or the rig from inside callbacks, or use a component that has no rig.
 */
#include <gtest/gtest.h>

#include "TestRig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using namespace engine::anim;

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = anim_test::LoadRig();

    // The World is global, so objects left by one test would otherwise be stepped in the next.
    void TearDown() override { World::Get().Reset(); }

    // Gives the component its rig straight away, so AnimationState() and skeleton() can be used
    // without null checks.
    SkeletonAnimation* Spawn(const char* name) {
        auto* rig = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
        rig->SetSkeletonData(data);
        return rig;
    }
    // Goes through skeleton(), which brings the pose up to date first.
    static float Rotation(SkeletonAnimation* rig) { return rig->skeleton()->FindBone("upper")->local.rotation; }
    static bool Listed(SkeletonAnimation* rig) {
        const auto& all = SkeletonAnimation::Instances();
        return std::find(all.begin(), all.end(), rig) != all.end();
    }
};

TEST_F(SkeletonAnimationTest, AnimationPhaseStepsByScaledTimeAndPosesFromSetup) {
    SkeletonAnimation* rig = Spawn("hero");
    rig->AnimationState()->SetAnimation(0, "walk", true);  // upper 0 -> 90 over one second
    Time::timeScale = 0.5f;
    World::Get().Frame(0.25f);
    // 0.25 s at half speed is 0.125 s, and 0.125 * 90 = 11.25.
    EXPECT_NEAR(Rotation(rig), 11.25f, 1e-3f);
    rig->timeScale = 2;
    World::Get().Frame(0.25f);
    // The two scales multiply: 0.25 * 0.5 * 2 adds 0.25 s, making 0.375 s in all.
    EXPECT_NEAR(Rotation(rig), 33.75f, 1e-3f);
    rig->AnimationState()->ClearTracks();
    World::Get().Frame(0.25f);
    EXPECT_FLOAT_EQ(Rotation(rig), 0.f);
}

TEST_F(SkeletonAnimationTest, InactiveObjectsAreNotStepped) {
    SkeletonAnimation* rig = Spawn("enemy");
    rig->AnimationState()->SetAnimation(0, "walk", true);
    rig->gameObject()->SetActive(false);
    EXPECT_FALSE(Listed(rig));
    World::Get().Frame(0.25f);
    // The track is kept while the object is inactive but gets no time, so it later goes on from 0.
    EXPECT_FLOAT_EQ(rig->AnimationState()->GetCurrent(0)->TrackTime(), 0.f);
    rig->gameObject()->SetActive(true);
    World::Get().Frame(0.25f);
    EXPECT_FLOAT_EQ(rig->AnimationState()->GetCurrent(0)->TrackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, CallbacksMayDeactivateAndActivateOtherRigsDuringThePhase) {
    SkeletonAnimation* boss = Spawn("boss");
    SkeletonAnimation* minion = Spawn("minion");
    SkeletonAnimation* clone = Spawn("clone");
    clone->gameObject()->SetActive(false);
    for (SkeletonAnimation* r : {boss, minion, clone}) r->AnimationState()->SetAnimation(0, "walk", true);
    // Changes the list of instances while the phase is going through it, by taking one rig out and
    // putting another in.
    boss->AnimationState()->AddEventListener([&](TrackEntry&, const Event&) {
        minion->gameObject()->SetActive(false);
        clone->gameObject()->SetActive(true);
    });
    World::Get().Frame(0.25f);
    EXPECT_FALSE(Listed(minion));
    EXPECT_TRUE(Listed(clone));
    // Read rather than assumed, since it depends on whether the minion was stepped before the
    // callback ran.
    float minionTime = minion->AnimationState()->GetCurrent(0)->TrackTime();
    World::Get().Frame(0.25f);
    EXPECT_FLOAT_EQ(minion->AnimationState()->GetCurrent(0)->TrackTime(), minionTime);
    EXPECT_GT(clone->AnimationState()->GetCurrent(0)->TrackTime(), 0.f);
    Object::Destroy(boss->gameObject());
    World::Get().Frame(0.25f);
    EXPECT_FALSE(Listed(boss));
}

// Rigs are posed when looked at, not in the animation phase; what is seen must be the pose of the last step,
// even when the state is changed after it (a new animation set in LateUpdate shows from the next frame).
TEST_F(SkeletonAnimationTest, PoseIsTheLastStepsWhenLookedAtLater) {
    SkeletonAnimation* seen = Spawn("seen");
    SkeletonAnimation* unseen = Spawn("unseen");
    for (SkeletonAnimation* rig : {seen, unseen}) rig->AnimationState()->SetAnimation(0, "walk", true);
    for (int i = 0; i < 3; ++i) {
        World::Get().Frame(0.25f);
        // Forces a pose in each frame for this rig, while the other skips its poses; both must
        // still agree at 0.75 * 90 = 67.5.
        seen->BuildDrawBatch();
    }
    EXPECT_NEAR(Rotation(unseen), 67.5f, 1e-3f);
    EXPECT_NEAR(Rotation(seen), 67.5f, 1e-3f);
    World::Get().Frame(0.125f);
    unseen->AnimationState()->SetAnimation(0, "poseB", false);
    // Still walk at 0.875 s, although the state already holds poseB: the pose owed for the last
    // step must not pick up the later change.
    EXPECT_NEAR(Rotation(unseen), 78.75f, 1e-3f);
    seen->skeleton()->FindBone("upper")->local.rotation = 5;  // a change by hand holds until the next step
    EXPECT_FLOAT_EQ(Rotation(seen), 5.f);
    World::Get().Frame(0.25f);
    EXPECT_NEAR(Rotation(unseen), 80.f, 1e-3f);
    // Walk is now at 1.125 s, which wraps to 0.125, and the hand-set 5 has been overwritten.
    EXPECT_NEAR(Rotation(seen), 11.25f, 1e-3f);  // walk loops
}

TEST_F(SkeletonAnimationTest, DrawBatchFollowsTheObjectsTransform) {
    SkeletonAnimation* rig = Spawn("hero");
    // The lower left corner of the batch's bounds; it shifts by exactly as much as the object
    // does.
    auto lowest = [](const DrawBatch& b) {
        Vec2 lo{1e9f, 1e9f};
        for (const ShapeVertex& v : b.vertices) lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        return lo;
    };
    Vec2 atOrigin = lowest(rig->BuildDrawBatch());
    rig->transform().SetPosition({3, 2});
    // No frame runs in between, so the transform is read when the batch is built.
    Vec2 moved = lowest(rig->BuildDrawBatch());
    EXPECT_NEAR(moved.x - atOrigin.x, 3.f, 1e-4f);
    EXPECT_NEAR(moved.y - atOrigin.y, 2.f, 1e-4f);
    rig->SetAlpha(0);
    EXPECT_TRUE(rig->BuildDrawBatch().indices.empty());
    EXPECT_FLOAT_EQ(rig->alpha(), 0.f);
}

TEST_F(SkeletonAnimationTest, WithoutARigEverythingIsANoOp) {
    LogCapture log;
    auto* rig = GameObject::Create("empty")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(rig->SetSkeletonData("rigs/missing.json"));
    EXPECT_TRUE(log.Contains("rigs/missing.json"));
    EXPECT_EQ(rig->AnimationState(), nullptr);
    EXPECT_EQ(rig->skeleton(), nullptr);
    rig->SetAlpha(0.2f);
    // Without a skeleton there is nowhere to keep the alpha, so the call is dropped and the getter
    // answers fully opaque.
    EXPECT_FLOAT_EQ(rig->alpha(), 1.f);
    World::Get().Frame(0.25f);
    EXPECT_TRUE(rig->BuildDrawBatch().vertices.empty());
    // A failed load leaves the component usable: a later rig takes hold as on a new one.
    ASSERT_TRUE(rig->SetSkeletonData("rigs/placeholder.json"));
    EXPECT_NE(rig->AnimationState()->SetAnimation(0, "Run", true), nullptr);
}

TEST_F(SkeletonAnimationTest, RigCannotBeReplacedFromItsOwnCallbacks) {
    LogCapture log;
    SkeletonAnimation* rig = Spawn("hero");
    // Set after SetAnimation has returned, so the callback runs later, within the frame, while the
    // state is in use. Replacing the rig then would pull that state away from under its own
    // update.
    rig->AnimationState()->SetAnimation(0, "walk", true)->onStart = [&](TrackEntry&) { rig->SetSkeletonData(data); };
    World::Get().Frame(0.25f);
    EXPECT_TRUE(log.Contains("cannot be replaced"));
    // The old state is still there and has finished its step, so the refused call left the track
    // untouched.
    EXPECT_FLOAT_EQ(rig->AnimationState()->GetCurrent(0)->TrackTime(), 0.25f);
}

}  // namespace
