/*
 * Checks a shot that picks its direction when it is enabled and then flies straight. The speed is
 * set before the shot wakes, because waking is when the velocity is worked out from the hero's
 * position. Without a hero the velocity stays zero, and a restart destroys the shot.
 */
#include "game/enemies/ProjectileSpeedAutoTargetPlayer.h"
#include "tests/game/enemies/ProjectileFixture.h"

using namespace GameScripts;
using enemy_test::ProjectileTest;
using engine::Vec2;

namespace {

using AutoTargetTest = ProjectileTest;

TEST_F(AutoTargetTest, EachEnableAimsOnceAtTheHerosChest) {
    hero_test::Hero h = StartRun();
    auto* shot = Shot<ProjectileSpeedAutoTargetPlayer>(
        h.position() + Vec2{8, 4}, [](ProjectileSpeedAutoTargetPlayer& s) { s.speed = 6; });
    // The aim point is 1 above the hero's position.
    const Vec2 aim = h.position() + Vec2{0, 1};
    const Vec2 expected = (aim - shot->transform().position()).Normalized() * 6;
    EXPECT_NEAR(shot->velocity.x, expected.x, 1e-4f);
    EXPECT_NEAR(shot->velocity.y, expected.y, 1e-4f);
    EXPECT_EQ(shot->target.get(), h.object);
    Frame(10);
    EXPECT_NEAR(Velocity(shot).x, expected.x, 1e-3f) << "aimed once, not steered";

    shot->gameObject()->SetActive(false);
    // Moved while switched off, since the next enable aims from wherever the shot is then.
    shot->transform().SetPosition(h.position() + Vec2{5, -2});
    shot->gameObject()->SetActive(true);
    const Vec2 again = (h.position() + Vec2{0, 1} - shot->transform().position()).Normalized() * 6;
    EXPECT_NEAR(Velocity(shot).y, again.y, 1e-4f) << "taken out again, it aims again";
}

TEST_F(AutoTargetTest, ARestartDestroysTheShot) {
    StartRun();
    // A handle turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Handle<ProjectileSpeedAutoTargetPlayer> shot = Shot<ProjectileSpeedAutoTargetPlayer>(
        {10, 2}, [](ProjectileSpeedAutoTargetPlayer& s) { s.speed = 6; });
    // Shows that the shot survives another state change, so it is the restart that destroys it.
    Broadcast(GameState::GameStart);
    Frame();
    EXPECT_TRUE(shot);
    Broadcast(GameState::GameRestart);
    Frame();
    EXPECT_FALSE(shot);
}

TEST_F(AutoTargetTest, WithoutAHeroItStaysPut) {
    auto* shot = Shot<ProjectileSpeedAutoTargetPlayer>(
        {10, 2}, [](ProjectileSpeedAutoTargetPlayer& s) { s.speed = 6; });
    Frame();
    EXPECT_EQ(Velocity(shot), (Vec2{}));
}

}  // namespace
