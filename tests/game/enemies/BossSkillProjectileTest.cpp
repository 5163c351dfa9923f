/*
 * Tests how the boss's projectiles move: straight, aimed once at the hero, homing, or not at all,
 * with an optional weave on top. The fixture supplies the camera rig, the frame step and a helper
 * that configures a shot before it starts. Tests then step frames and compare the velocity really
 * flown with the direction the shot reports. Angles and times are checked against worked values,
 * with small tolerances for whole-frame steps and rounding.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/BossSkillProjectile.h"
#include "tests/game/enemies/ProjectileFixture.h"

using namespace GameScripts;
using enemy_test::ProjectileTest;
using engine::Vec2;
using MoveType = BossSkillProjectile::MoveType;

namespace {

class BossSkillProjectileTest : public ProjectileTest {
protected:
    // A stand-in for the hero that the shots aim at.
    engine::GameObject* Target(Vec2 at) { return Object("Target", at, game::Layer::Default); }
};

TEST_F(BossSkillProjectileTest, ItRidesWithTheCameraRigFromItsFirstStart) {
    auto* shot =
        Shot<BossSkillProjectile>({5, 1}, [](BossSkillProjectile& s) { s.moveType = MoveType::Straight; });
    Frame();
    EXPECT_EQ(shot->transform().parent(), &cameraRig->transform());
    // Becoming a child of the rig must not shift the shot; the tolerance leaves room for what it
    // flies in that one frame.
    EXPECT_NEAR(shot->transform().position().x, 5, 0.2f) << "it keeps its place in the world";
}

TEST_F(BossSkillProjectileTest, AStraightShotWithWeaveFliesLeftSwingingOnAHalfSine) {
    // Fixes the random numbers so that each run is the same. The measurements below start at the
    // first turn and so do not depend on where the swing begins.
    engine::Random::InitState(3);
    const float duration = 2, swing = 1.5f;
    engine::GameObject* hero = Target({0, 0});
    auto* shot = Shot<BossSkillProjectile>({5, 1}, [&](BossSkillProjectile& s) {
        s.target = hero;
        s.moveType = MoveType::Straight;
        s.startSpeed = 4;
        s.pingPongMove = true;
        s.pingPongSpeed = swing;
        s.pingPongDuration = duration;
    });
    std::vector<float> vy;
    for (int i = 0; i < 330; ++i) {
        Frame();
        // The weave of a straight shot is purely vertical, so the speed to the left stays exactly
        // at startSpeed.
        EXPECT_FLOAT_EQ(Velocity(shot).x, -4);
        vy.push_back(Velocity(shot).y);
    }
    std::vector<size_t> flips;  // where the swing turns (the speed passes through 0 there)
    float lastSwing = 0;
    for (size_t i = 0; i < vy.size(); ++i) {
        // Samples of exactly 0 are skipped, so that a zero between a rising and a falling swing
        // does not hide the change of sign.
        if (vy[i] == 0) continue;
        if (vy[i] * lastSwing < 0) flips.push_back(i);
        lastSwing = vy[i];
    }
    ASSERT_GE(flips.size(), 2u);
    const float between = static_cast<float>(flips[1] - flips[0]) * kFrame;
    // Turns are seen at whole frames, so the measured time can be off by a frame at either end.
    EXPECT_NEAR(between, duration, 2 * kFrame) << "it turns every pingPongDuration";
    float peak = 0;
    for (size_t i = flips[0]; i < flips[1]; ++i) peak = std::max(peak, std::fabs(vy[i]));
    EXPECT_NEAR(peak, swing, 0.01f);
    // One swing covers half a sine wave in the full duration, so a quarter of the time is an angle
    // of pi / 4. The expected speed there is 1.5 * 0.707, about 1.06; a linear ramp up to the
    // middle would give 0.75.
    const size_t quarter = flips[0] + static_cast<size_t>(duration / 4 / kFrame);
    EXPECT_NEAR(std::fabs(vy[quarter]), swing * std::sin(3.14f / 4), 0.05f) << "a half-sine profile";
}

TEST_F(BossSkillProjectileTest, AnAimedShotFliesAtTheHerosChestAndWeavesAcrossItsPath) {
    engine::GameObject* hero = Target({0, 0});
    auto* shot = Shot<BossSkillProjectile>({6, 4}, [&](BossSkillProjectile& s) {
        s.moveType = MoveType::StraightTarget;
        s.startSpeed = 5;
        s.target = hero;
        s.pingPongMove = true;
        s.pingPongSpeed = 1;
        s.pingPongDuration = 5;
    });
    // The aim point is one unit above the hero's position. From {6, 4} to {0, 1} is {-6, -3},
    // which normalized is about {-0.894, -0.447}, so at speed 5 the velocity is about {-4.47,
    // -2.24}.
    const Vec2 d = (Vec2{0, 1} - Vec2{6, 4}).Normalized();
    EXPECT_NEAR(shot->currentVelocity().x, d.x * 5, 1e-4f);
    EXPECT_NEAR(shot->currentVelocity().y, d.y * 5, 1e-4f);
    Frame(20);
    // currentVelocity is the flight without the weave, so subtracting it from the real velocity
    // leaves the weave alone.
    const Vec2 weave = Velocity(shot) - shot->currentVelocity();
    // A dot product of 0 with the flight direction means a right angle; the length check below
    // rules out passing with no weave at all.
    EXPECT_NEAR(Vec2::Dot(weave, d), 0, 1e-3f) << "the weave is across the flight";
    EXPECT_GT(weave.Length(), 0.f);
}

TEST_F(BossSkillProjectileTest, AHomingShotThatHasPassedTheHeroTurnsBackToFlyingLeftAtMostFiveDegreesAFrame) {
    engine::GameObject* hero = Target({0, 0});
    auto* shot = Shot<BossSkillProjectile>({-2, 1}, [&](BossSkillProjectile& s) {
        s.moveType = MoveType::AutoTarget;
        s.startSpeed = 5;
        s.target = hero;
    });
    // Aimed at his chest from behind him: straight right, the very opposite of where it must go.
    EXPECT_NEAR(shot->currentDirection().x, 1, 1e-4f);
    Vec2 last = shot->currentDirection();
    int frames = 0;
    // Stops once the direction is within about a degree of straight left. The limit of 100 frames
    // keeps a shot that does not turn from looping forever.
    while (shot->currentDirection().x > -0.9999f && frames < 100) {
        Frame();
        ++frames;
        // The extra 0.01 allows for rounding when the angle is worked out.
        EXPECT_LE(Degrees(last, shot->currentDirection()), 5.01f);
        last = shot->currentDirection();
    }
    EXPECT_EQ(frames, 36) << "180 degrees at 5 a frame";
    // Turning changes the direction but must leave the speed at startSpeed.
    EXPECT_NEAR(Velocity(shot).Length(), 5, 1e-3f);
}

TEST_F(BossSkillProjectileTest, AHomingShotAheadOfTheHeroSteersAtHim) {
    engine::GameObject* hero = Target({0, 0});
    auto* shot = Shot<BossSkillProjectile>({8, 1}, [&](BossSkillProjectile& s) {
        s.moveType = MoveType::AutoTarget;
        s.startSpeed = 5;
        s.target = hero;
    });
    Frame();
    // Moved after the shot has started, so its first aim is no longer right and it has to steer.
    hero->transform().SetPosition({0, 3});  // he jumps
    for (int i = 0; i < 20; ++i) Frame();
    // The hero is now at {0, 3}, and one unit up makes {0, 4} the point to aim at.
    const Vec2 wanted = (Vec2{0, 4} - shot->transform().position()).Normalized();
    EXPECT_LT(Degrees(shot->currentDirection(), wanted), 1.f);
}

TEST_F(BossSkillProjectileTest, AContactSpawnsItsEffectFromTheEffectPool) {
    auto* shot = Shot<BossSkillProjectile>({5, 1}, [](BossSkillProjectile& s) {
        s.moveType = MoveType::None;
        s.poolKeyColEfx = CustomPool::PoolKey::Efx_ItemCollect;
    });
    Frame();
    EXPECT_EQ(Velocity(shot), (Vec2{})) << "MoveType None does not move";
    // Checked before the contact, so the copy found later must come from it.
    EXPECT_TRUE(ActiveCopies("Efx_ItemCollect").empty());
    // Placed right at the motionless shot, half a unit lower, so that the two touch without either
    // having to move.
    Dummy({5, 0.5f});
    // Gives the contact a few frames to be noticed; it must still produce one effect, not one per
    // frame.
    Frame(3);
    EXPECT_EQ(ActiveCopies("Efx_ItemCollect").size(), 1u);
}

}  // namespace
