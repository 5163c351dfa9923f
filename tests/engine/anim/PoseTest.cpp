/*
 * Checks the numbers a skeleton ends up with after animations have been sampled, blended and
 * layered, and after bones have been composed into world space. Most tests set animations on
 * tracks, run frames of chosen length and read local values or world positions back. Each frame
 * starts from the setup pose and applies the tracks on top, so values that are no longer keyed
 * fall back by themselves. The last two tests exercise curves and timelines directly, without a
 * skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestRig.h"

using namespace engine;
using namespace engine::anim;

namespace {

constexpr float kDeg = Mathf::Deg2Rad;

class PoseTest : public ::testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = anim_test::LoadRig();
    Skeleton skeleton{data};
    AnimationState state{data};

    // One frame as the engine runs it: advance, pose from the setup pose up, compose world transforms.
    void Frame(float dt, const Affine& root = {}) {
        state.Update(dt);
        // Has to come before Apply: without it, a bone that no running animation keys would keep
        // the last frame's value.
        skeleton.SetToSetupPose();
        state.Apply(skeleton);
        // Last, because world transforms are computed from the local values that Apply has just
        // written.
        skeleton.UpdateWorldTransform(root);
    }
    Bone& B(const char* name) { return *skeleton.FindBone(name); }
    Slot& S(const char* name) { return *skeleton.FindSlot(name); }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(PoseTest, TwoBoneChainComposesParentThenChild) {
    state.SetAnimation(0, "poseA", false);      // upper: +40 degrees, moved 2 along x
    state.SetAnimation(1, "lowerOnly", false);  // lower: +30 degrees
    Frame(0);
    ExpectNear(B("upper").world.Apply({}), {2, 0});
    // The lower bone sits 1 along the upper one, so turning the upper by 40 degrees puts it at
    // about (2.766, 0.643).
    ExpectNear(B("lower").world.Apply({}), {2 + std::cos(40 * kDeg), std::sin(40 * kDeg)});
    // The child's tip points along the sum of both rotations.
    ExpectNear(B("lower").world.ApplyVector({1, 0}), {std::cos(70 * kDeg), std::sin(70 * kDeg)});

    Affine root = Affine::TRS({10, 5}, 0, {2, 2});
    // Recomputes from the same local pose, so nothing accumulates: 10 + 2 * 2.766 = 15.532 and 5 +
    // 2 * 0.643 = 6.286.
    skeleton.UpdateWorldTransform(root);
    ExpectNear(B("lower").world.Apply({}), {10 + 2 * (2 + std::cos(40 * kDeg)), 5 + 2 * std::sin(40 * kDeg)});

    skeleton.flipX = true;
    skeleton.UpdateWorldTransform();
    // The flip mirrors the composed x about the skeleton's origin and leaves y alone.
    ExpectNear(B("lower").world.Apply({}), {-(2 + std::cos(40 * kDeg)), std::sin(40 * kDeg)});
}

TEST_F(PoseTest, AnimationInterpolatesBetweenKeys) {
    state.SetAnimation(0, "walk", true);  // upper 0 -> 90 over one second
    Frame(0.25f);
    EXPECT_NEAR(B("upper").local.rotation, 22.5f, 1e-4f);
    Frame(1.0f);  // wrapped to 0.25 of the next loop
    EXPECT_NEAR(B("upper").local.rotation, 22.5f, 1e-3f);
}

TEST_F(PoseTest, CrossfadeWeighsBothAnimationsAndFadesWhatOnlyTheOldOneKeys) {
    state.SetAnimation(0, "poseA", false);
    Frame(0);
    // One second of mixing makes the new animation's weight equal to the time passed, here 0.25,
    // then 0.75, then full.
    state.SetAnimation(0, "poseB", false)->mixDuration = 1.f;
    Frame(0);
    Frame(0.25f);
    EXPECT_NEAR(B("upper").local.rotation, 50.f, 1e-3f);  // 40 + 0.25 * (80 - 40)
    EXPECT_NEAR(B("upper").local.x, 1.5f, 1e-4f);         // poseA's 2 fading towards setup 0
    Color c = S("body").color;                            // poseA's tint fading towards white
    EXPECT_NEAR(c.r, 1.f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, (128.f / 255.f) * 0.75f + 0.25f, 1e-3f);
    EXPECT_EQ(S("body").Attachment()->name, "box");  // poseB's attachment shows once it weighs more
    Frame(0.5f);
    // An attachment cannot be interpolated, so it switches: still the old one at weight 0.25, the
    // new one at 0.75.
    EXPECT_EQ(S("body").Attachment()->name, "dot");
    Frame(0.5f);
    EXPECT_NEAR(B("upper").local.rotation, 80.f, 1e-4f);
    EXPECT_NEAR(B("upper").local.x, 0.f, 1e-4f);
}

TEST_F(PoseTest, MixingToEmptyReturnsToWhatLiesBelow) {
    state.SetAnimation(0, "poseA", false);
    state.SetAnimation(1, "poseB", false);
    Frame(0);
    EXPECT_NEAR(B("upper").local.rotation, 80.f, 1e-4f);
    state.SetEmptyAnimation(1, 0.5f);
    Frame(0.25f);
    // Half of the 0.5 second mix has passed, so 80 gives way to 60, not to 40 as it would if the
    // setup pose lay below.
    EXPECT_NEAR(B("upper").local.rotation, 60.f, 1e-3f);  // halfway back to track 0's 40
    Frame(0.25f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_NEAR(B("upper").local.rotation, 40.f, 1e-4f);
    // Drops the track at once, with no mix.
    state.ClearTrack(0);
    Frame(0);
    EXPECT_NEAR(B("upper").local.rotation, 0.f, 1e-4f);  // nothing left: the setup pose
    EXPECT_EQ(S("body").color, Color::White());
}

TEST_F(PoseTest, TrackAlphaLayersOverLowerTracks) {
    state.SetAnimation(0, "poseA", false);
    state.SetAnimation(1, "poseB", false)->alpha = 0.5f;
    Frame(0);
    // Half of the way from track 0's 40 to track 1's 80.
    EXPECT_NEAR(B("upper").local.rotation, 60.f, 1e-4f);
    EXPECT_NEAR(B("upper").local.x, 2.f, 1e-4f);  // untouched by track 1
}

TEST_F(PoseTest, RotationsBlendTheShortWayRound) {
    state.SetAnimation(0, "nearHalfTurn", false);
    state.SetAnimation(1, "pastHalfTurn", false)->alpha = 0.5f;
    Frame(0);
    // Brings the angle into 0 to 360 first, as -180 and 180 are the same direction. A plain
    // average of, say, 170 and -170 would be 0, while the short way gives 180.
    float r = std::fmod(B("upper").local.rotation + 360.f, 360.f);
    EXPECT_NEAR(r, 180.f, 1e-3f);
}

TEST_F(PoseTest, SetupPoseRestoresBonesSlotsAndAttachments) {
    state.SetAnimation(0, "poseB", false);
    Frame(0);
    EXPECT_TRUE(skeleton.SetAttachment("body", ""));
    EXPECT_FALSE(skeleton.SetAttachment("body", "nope"));
    EXPECT_FALSE(skeleton.SetAttachment("nope", "box"));
    // Resets without applying the state again, so the values below are the setup's own, although
    // poseB is still on its track.
    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(B("upper").local.rotation, 0.f);
    EXPECT_EQ(S("body").Attachment()->name, "box");
}

TEST(Curve, EasingShapes) {
    Curve ease = Curve::Bezier(0.42f, 0, 0.58f, 1);
    // The control points are symmetric about the middle, so half the time gives half the way,
    // slower before and faster after.
    EXPECT_NEAR(ease.Apply(0.5f), 0.5f, 1e-3f);
    EXPECT_LT(ease.Apply(0.2f), 0.2f);
    EXPECT_GT(ease.Apply(0.8f), 0.8f);
    EXPECT_LT(Curve::Bezier(0.42f, 0, 1, 1).Apply(0.5f), 0.4f);  // ease in is slow at first
    EXPECT_FLOAT_EQ(Curve::Stepped().Apply(0.99f), 0.f);
    EXPECT_FLOAT_EQ(Curve::Linear().Apply(0.3f), 0.3f);
    // The curve must not run backwards; min keeps the second sample from passing 1.
    for (float t = 0; t <= 1.f; t += 0.05f) EXPECT_LE(ease.Apply(t), ease.Apply(std::min(1.f, t + 0.05f)));
}

TEST(Timeline, SteppedKeyHoldsUntilTheNextKey) {
    Timeline tl;
    // A key's curve governs the stretch from that key to the next, so the first key's step holds 1
    // until time 1 is reached.
    tl.keys = {{0.f, {1, 0, 0, 0}, Curve::Stepped()}, {1.f, {5, 0, 0, 0}, Curve::Linear()}};
    float v[4];
    tl.Sample(0.999f, v);
    EXPECT_FLOAT_EQ(v[0], 1.f);
    tl.Sample(1.f, v);
    EXPECT_FLOAT_EQ(v[0], 5.f);
    // Beyond the last key its value is held, neither extrapolated nor wrapped.
    tl.Sample(7.f, v);
    EXPECT_FLOAT_EQ(v[0], 5.f);
}

}  // namespace
