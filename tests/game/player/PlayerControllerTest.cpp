/*
 * Plays a hero through a simulated run and checks his states: the spinning drop, run, jump, double
 * jump, fall, death and rebirth. The tests steer him with taps, broadcast game states and direct
 * writes to the controller's fields, run some frames, then read his state, animation tracks,
 * velocity and reports. A tap becomes a request that stays pending until a state consumes it, so
 * its effect depends on the state he is in. StartRun() hands him over running, StartRun(false)
 * while he is still dropping in.
 */
#include "HeroFixture.h"

#include <set>

using namespace GameScripts;
using engine::Vec2;
using hero_test::Hero;
using hero_test::HeroTest;
using hero_test::QuestReport;

namespace {

class PlayerControllerTest : public HeroTest {
protected:
    // Jumps from the ground and runs until the rise is over and the hero falls.
    void JumpUntilFalling(const Hero& h) {
        Tap();
        ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Jump; }, 3));
        ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Fall; }));
    }
};

TEST_F(PlayerControllerTest, DropsInSpinningLandsIntoRunAndRunsAtTheRunSpeed) {
    Hero h = StartRun(false);
    EXPECT_EQ(h.state(), PlayerState::Fall);
    EXPECT_EQ(h.Playing(0), "DoubleJump") << "the hero drops in spinning";
    EXPECT_FALSE(h.controller->isCanDoubleJump()) << "a new hero has no double jump before he first lands";

    // The first landing starts the run loop and the dust, and it is also what grants the double
    // jump.
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    EXPECT_EQ(h.Playing(0), "Run");
    EXPECT_TRUE(h.anim().GetCurrent(0)->Loop());
    EXPECT_TRUE(h.dust->isPlaying());
    EXPECT_TRUE(h.controller->isCanDoubleJump());
    EXPECT_EQ(h.sound->audioSource()->clip, Clip(game::PlayerSound::RunLoop));
    EXPECT_TRUE(h.sound->audioSource()->isPlaying());
    auto landing = ActiveCopies("Efx_Player_ColGround");
    ASSERT_EQ(landing.size(), 1u);
    // The landing effect appears one unit ahead of the hero.
    EXPECT_NEAR(landing[0]->transform().position().x, h.position().x + 1, 0.1f);

    const float x = h.position().x;
    Seconds(1);
    EXPECT_NEAR(h.position().x - x, 5, 0.01f) << "forward at the start speed, without input";
    EXPECT_EQ(h.state(), PlayerState::Run);
    EXPECT_NEAR(h.position().y, 0, 0.05f) << "standing on the ground";
}

// The input reader lives in the stage, the hero in the run's entry: either can be made first. The jump must
// land on the tap's frame in both cases (it used to wait a frame when the hero updated first).
class JumpOrderTest : public PlayerControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JumpOrderTest, ATapJumpsOnTheFrameItIsMadeWhicheverWasMadeFirst) {
    const bool inputFirst = GetParam();
    if (inputFirst) engine::GameObject::Create("InputController")->AddComponent<InputController>();
    Hero h = StartRun();
    if (!inputFirst) engine::GameObject::Create("InputController")->AddComponent<InputController>();
    // Each round waits for the landing first, because a tap in the air would turn into a double
    // jump or stay pending.
    for (int jump = 0; jump < 3; ++jump) {
        ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
        Frame(5);
        Tap();
        Frame();
        EXPECT_EQ(h.state(), PlayerState::Jump) << "jump " << jump;
        EXPECT_FALSE(TapPending());
    }
}

// Bool() supplies false and true, so the test runs once with the hero made first and once with the
// input reader made first.
INSTANTIATE_TEST_SUITE_P(InputBeforeOrAfterTheHero, JumpOrderTest, ::testing::Bool());

TEST_F(PlayerControllerTest, ATapJumpsOnceAndIsConsumed) {
    Hero h = StartRun();
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Jump);
    EXPECT_FALSE(TapPending());
    EXPECT_EQ(h.Playing(0), "Jump");
    // The margin allows for the speed gravity may already have taken off within this frame.
    EXPECT_GT(h.body->velocity().y, kJumpVelocity - 0.5f);
    EXPECT_FALSE(h.dust->isPlaying()) << "leaving Run stops the dust";
    EXPECT_FALSE(h.sound->audioSource()->isPlaying()) << "the run loop stops under the jump sound";
    // The hero's own audio source has just stopped, so the jump sound must be playing on a
    // separate voice.
    EXPECT_GE(Voices(h), 1);

    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    // A request left over from the tap would make him jump again within these frames.
    Frame(30);
    EXPECT_EQ(h.state(), PlayerState::Run) << "one tap, one jump";
}

TEST_F(PlayerControllerTest, ADoubleJumpIsUsedOncePerAirTimeAndCounted) {
    Hero h = StartRun();
    // Drops whatever was reported before, so that the list below holds this double jump alone.
    quests.clear();
    Tap();
    Frame(10);
    ASSERT_EQ(h.state(), PlayerState::Jump);
    // Taken before the second tap. The effect appears at an offset of (0.8, 0.75) from the hero,
    // and the tolerance of 0.2 covers his movement during the frame.
    const Vec2 at = h.position();
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::DoubleJump);
    EXPECT_FALSE(TapPending());
    // The spin has track 5 to itself, so the jump on track 0 keeps playing underneath and the spin
    // can be emptied on its own.
    EXPECT_EQ(h.Playing(5), "DoubleJump");
    EXPECT_EQ(h.Playing(0), "Jump") << "the spin plays over the jump";
    EXPECT_GT(h.body->velocity().y, kDoubleJumpVelocity - 0.5f);
    EXPECT_EQ(Reports(TrackingPropertyName::DoubleJumpCount),
              (std::vector<QuestReport>{{TrackingPropertyName::DoubleJumpCount, ModifyType::ADD, 1}}));
    auto spin = ActiveCopies("Efx_Player_DoubleJump");
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_NEAR(spin[0]->transform().position().x, at.x + 0.8f, 0.2f);
    EXPECT_NEAR(spin[0]->transform().position().y, at.y + 0.75f, 0.2f);

    ASSERT_TRUE(RunUntil([&] { return h.state() != PlayerState::DoubleJump; }));
    EXPECT_EQ(h.state(), PlayerState::Fall);
    EXPECT_EQ(h.Playing(5), "") << "leaving the double jump empties its track at once";
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Fall) << "no second double jump in the same air time";
    EXPECT_TRUE(TapPending());
    // Discards the kept tap by hand, since it would otherwise become a jump on the frame after
    // landing.
    h.controller->jumpRequest().Consume();
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    EXPECT_TRUE(h.controller->isCanDoubleJump()) << "back on the ground, the double jump is there again";
    EXPECT_EQ(Reports(TrackingPropertyName::DoubleJumpCount).size(), 1u);
}

TEST_F(PlayerControllerTest, ATapDuringTheDoubleJumpsRiseJumpsRightAfterLanding) {
    Hero h = StartRun();
    Tap();
    Frame(5);
    Tap();
    Frame();
    ASSERT_EQ(h.state(), PlayerState::DoubleJump);
    Frame(5);
    ASSERT_GT(h.body->velocity().y, 0) << "still rising";
    Tap();
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    // Landing and jumping take separate frames: the request is still pending when Run is first
    // seen, and the next frame consumes it.
    EXPECT_TRUE(TapPending()) << "kept through the rest of the air time";
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Jump) << "the buffered tap jumps at once";
    EXPECT_FALSE(TapPending());
}

TEST_F(PlayerControllerTest, WalkingOffAnEdgeFallsWithTheDoubleJumpAndATapUsedForItIsConsumed) {
    // Two stretches of ground meet at x = 3, the second one 3 units lower, so the hero runs off a
    // step without jumping.
    Ground(-20, 3);
    Ground(3, 200, -3);
    Hero h = StartRun();
    ASSERT_TRUE(RunUntil([&] { return h.state() != PlayerState::Run; }));
    EXPECT_EQ(h.state(), PlayerState::Fall) << "off the edge";
    EXPECT_GT(h.position().x, 2.5f);
    // He never jumped, so the double jump granted by his last landing is still unused.
    EXPECT_TRUE(h.controller->isCanDoubleJump());
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::DoubleJump);
    EXPECT_FALSE(TapPending());
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    EXPECT_NEAR(h.position().y, -3, 0.1f);
    // If the double jump had not consumed the tap, it would make him jump again here.
    Frame(30);
    EXPECT_EQ(h.state(), PlayerState::Run) << "no jump of its own after landing";
}

TEST_F(PlayerControllerTest, WithoutControlAJumpRequestIsSpentOnTheGroundAndInTheJumpButNotInTheFall) {
    Hero h = StartRun();
    // While running without control, a request is consumed without a jump. Left pending, it would
    // fire as soon as control came back.
    h.controller->isCanControlMove = false;
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Run) << "the hero runs on into the portal";
    EXPECT_FALSE(TapPending());

    h.controller->isCanControlMove = true;
    Tap();
    Frame(3);
    ASSERT_EQ(h.state(), PlayerState::Jump);
    h.controller->isCanControlMove = false;
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Jump) << "no double jump without control";
    EXPECT_FALSE(TapPending());
    // The refused tap is spent, but it does not use up the double jump, which the fall below still
    // relies on.
    EXPECT_TRUE(h.controller->isCanDoubleJump());

    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Fall; }));
    // Control is still off here, and the falling state starts the double jump all the same.
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::DoubleJump) << "the fall does not ask for control";
}

// A skill ending or a rebirth hands control back; after the clear it must stay off, or a jump could carry
// the hero over the portal.
TEST_F(PlayerControllerTest, AfterTheStageIsClearedNothingButTheNextStageGivesJumpsBack) {
    Hero h = StartRun();
    Broadcast(GameState::ClearStage);
    EXPECT_TRUE(h.controller->isStageCleared());
    // The field alone does not decide: CanControlMove() also takes the cleared stage into account,
    // so it stays false below although the field is true.
    h.controller->isCanControlMove = true;  // what a skill's end does
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Run);
    EXPECT_FALSE(h.controller->CanControlMove());
    Broadcast(GameState::PlayerReborn);
    h.controller->ResetValue();  // what a rebirth does
    // The rebirth makes the hero drop in again, so the tap has to wait until he is running.
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Run) << "a rebirth after the clear does not give jumps back";
    // Entering the next stage is what lifts the cleared mark, and with it the block on jumping.
    Broadcast(GameState::ComeInPortal);
    EXPECT_FALSE(h.controller->isStageCleared());
    EXPECT_TRUE(h.controller->CanControlMove());
}

TEST_F(PlayerControllerTest, ComingInThroughAPortalGivesControlBackAndDropsSpinning) {
    Hero h = StartRun();
    Broadcast(GameState::ClearStage);
    Broadcast(GameState::ComeInPortal);
    EXPECT_TRUE(h.controller->isCanControlMove);
    // Fall with the DoubleJump animation on track 0 is the spinning drop. A real double jump has
    // its own state and plays on track 5.
    EXPECT_EQ(h.state(), PlayerState::Fall);
    EXPECT_EQ(h.Playing(0), "DoubleJump");
    EXPECT_FALSE(h.dust->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    Tap();
    Frame();
    EXPECT_EQ(h.state(), PlayerState::Jump);
}

TEST_F(PlayerControllerTest, FollowsTheRunSpeedAndScalesTheRunAnimation) {
    Hero h = StartRun();
    // The hero picks up the run's speed on his next frame, not at the moment it is set.
    run->gameSpeed = 9;
    Frame();
    EXPECT_FLOAT_EQ(h.controller->currentSpeed, 9);
    EXPECT_FLOAT_EQ(h.controller->originSpeed, 9);
    // The run animation is scaled by speed over the start speed of 5, so 9 / 5 = 1.8.
    EXPECT_FLOAT_EQ(h.anim().GetCurrent(0)->timeScale, 1.8f);
    const float x = h.position().x;
    Seconds(1);
    EXPECT_NEAR(h.position().x - x, 9, 0.01f);

    // A later landing plays the run animation at the same speed.
    Tap();
    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    EXPECT_FLOAT_EQ(h.anim().GetCurrent(0)->timeScale, 1.8f);
}

// The hero follows the run speed until a factor is sent. From then on only further factors change
// his speed, until a reset, while originSpeed keeps the last value he followed.
TEST_F(PlayerControllerTest, ASpeedFactorHoldsAgainstWavesUntilTheNextReset) {
    Hero h = StartRun();
    run->gameSpeed = 6;
    Frame();
    ASSERT_FLOAT_EQ(h.controller->currentSpeed, 6);

    struct Step {
        const char* what;
        float gameSpeed, factor;
        bool baseSpeed, send;
        float expected;
    };
    // The rows build on each other and cannot be reordered. 6 x 1.5 = 9 survives the change to 7,
    // then 7 x 1 = 7 survives the change to 8. The last row tells the two bases apart: half of his
    // current 7 is 3.5, while half of the run's 8 would be 4.
    const Step steps[] = {
        {"a factor on the base speed", 6, 1.5f, true, true, 9},
        {"a wave meanwhile is ignored", 7, 0, false, false, 9},
        {"factor 1 on the base speed takes the new speed", 7, 1, true, true, 7},
        {"origin speed stayed 6, so waves are still ignored", 8, 0, false, false, 7},
        {"a factor on the run speed", 8, 0.5f, false, true, 3.5f},
    };
    for (const Step& s : steps) {
        run->gameSpeed = s.gameSpeed;
        // A wave row only changes the run's speed and sends no message.
        if (s.send) SpeedChange(s.factor, s.baseSpeed);
        Frame();
        EXPECT_FLOAT_EQ(h.controller->currentSpeed, s.expected) << s.what;
        EXPECT_FLOAT_EQ(h.anim().GetCurrent(0)->timeScale, s.expected / 5) << s.what;
        EXPECT_FLOAT_EQ(h.controller->originSpeed, 6) << s.what;
    }
    Broadcast(GameState::GameRestart);
    // The restart returns him to the start speed of 5 at once; the run's 8 arrives only with the
    // next frame.
    EXPECT_FLOAT_EQ(h.controller->currentSpeed, 5);
    Frame();
    EXPECT_FLOAT_EQ(h.controller->currentSpeed, 8) << "after a reset the hero follows the run speed again";
}

TEST_F(PlayerControllerTest, DeathSlowsTheGameForTwoRealSecondsThenTheHeroStandsStill) {
    Hero h = StartRun();
    Tap();
    Frame(3);
    // He dies in the middle of a double jump so that track 5 is in use and has to be emptied as
    // well.
    Tap();
    Frame();
    ASSERT_EQ(h.state(), PlayerState::DoubleJump);
    h.health->TakeDamage(100);
    EXPECT_EQ(h.state(), PlayerState::Death);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.35f);
    // The countdown runs in slowed time: 2 real seconds x 0.35 = 0.7. After 1.9 real seconds 0.665
    // has passed, and the further 0.2 below takes it past the end.
    EXPECT_FLOAT_EQ(h.controller->currentBulletTime(), 0.7f);
    EXPECT_EQ(h.Playing(0), "death");
    EXPECT_EQ(h.Playing(5), "") << "every track emptied";

    Seconds(1.9f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.35f);
    EXPECT_TRUE(h.controller->isAutoMove);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(h.controller->isAutoMove);
    // He died in the air, so he has to come down and settle before his position can be compared.
    ASSERT_TRUE(RunUntil([&] { return h.controller->isOnGround && std::abs(h.body->velocity().y) < 0.01f; }, 60));
    const Vec2 at = h.position();
    Frame(20);
    EXPECT_NEAR(h.position().x, at.x, 1e-3f) << "the hero stands still";
    EXPECT_EQ(h.state(), PlayerState::Death);
}

TEST_F(PlayerControllerTest, OnlyTheRebornCompletionEndsTheRebirth) {
    Hero h = StartRun();
    h.health->TakeDamage(100);
    // Long enough for the two seconds of slow motion to end, but not for the death animation.
    Seconds(2.1f);
    ASSERT_EQ(h.Playing(0), "death") << "the death animation still plays";
    ASSERT_EQ(Count(GameState::PlayerDie), 1);

    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::RebornPlayer);
    // The death animation is still fading out under this one, so two completions will arrive, and
    // only the one from "reborn" may end the rebirth.
    EXPECT_EQ(h.Playing(0), "reborn");
    Seconds(0.4f);  // the fading death animation completes meanwhile
    EXPECT_EQ(Count(GameState::PlayerReborn), 0);
    EXPECT_EQ(h.state(), PlayerState::Death);
    ASSERT_TRUE(RunUntil([&] { return Count(GameState::PlayerReborn) == 1; }, 30));
    // The rebirth ends in the same spinning drop as a new run, with auto-move back on and health
    // at 5.
    EXPECT_EQ(h.state(), PlayerState::Fall);
    EXPECT_EQ(h.Playing(0), "DoubleJump");
    EXPECT_TRUE(h.controller->isAutoMove);
    EXPECT_FALSE(h.health->isDeath());
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 5);

    ASSERT_TRUE(RunUntil([&] { return h.state() == PlayerState::Run; }));
    Seconds(1);
    EXPECT_EQ(Count(GameState::PlayerReborn), 1) << "one rebirth, one broadcast";
}

TEST_F(PlayerControllerTest, ARestartInTheAirPutsTheHeroBackIntoTheSpinningDrop) {
    Hero h = StartRun();
    // Differs from the start speed, so the 5 checked below shows that the restart does not keep
    // the run's speed.
    run->gameSpeed = 7;
    Frame();
    Tap();
    Frame(3);
    Tap();
    Frame();
    ASSERT_EQ(h.state(), PlayerState::DoubleJump);
    h.controller->isCanControlMove = false;
    Broadcast(GameState::GameRestart);
    // No frame runs after the broadcast, so the whole reset must be finished when it returns.
    EXPECT_EQ(h.state(), PlayerState::Fall);
    EXPECT_EQ(h.Playing(0), "DoubleJump");
    EXPECT_EQ(h.Playing(5), "");
    EXPECT_TRUE(h.controller->isCanControlMove);
    EXPECT_FLOAT_EQ(h.controller->currentSpeed, 5);
    EXPECT_EQ(h.body->velocity(), (Vec2{0, 0}));
}

TEST_F(PlayerControllerTest, BaseAttackAnimationsArePickedFromTheList) {
    Hero h = StartRun(false);
    h.controller->baseAttackAnimationName = {"a", "b", "c"};
    std::set<std::string> seen;
    // With even picks, the chance that 200 draws miss a given one of three names is (2/3)^200,
    // which is small enough to ignore.
    for (int i = 0; i < 200; ++i) seen.insert(h.controller->getBaseAttackAnimationName());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    h.controller->baseAttackAnimationName.clear();
    // An empty list gives an empty name instead of an attempt to pick from nothing.
    EXPECT_EQ(h.controller->getBaseAttackAnimationName(), "");
}

}  // namespace
