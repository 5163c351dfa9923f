/*
 * Drives a CharacterController on its own, without a hero, and follows its state through Fall,
 * Run, Jump, DoubleJump and Death. SetUp builds the ally just above the ground and steps one
 * frame, so a test begins in the fall and calls Land when it needs the run. A jump is requested by
 * setting isJump, and the controller clears the flag when it takes the request, usually seen after
 * the next Frame. Results are read from currentState, from the animation on a skeleton track and
 * from the clip on the sound source.
 */
#include "HeroFixture.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/CharacterController.h"

using namespace GameScripts;
using hero_test::HeroTest;

namespace {

// A running ally: the same motion as the hero, driven by its owner through isJump.
class RunningCharacterTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Ground(-20, 200);
        engine::World::Get().BeginHold();
        auto* go = engine::GameObject::Create("Ally");
        // The ally starts half a unit above the ground, which makes Fall the state that the tests
        // see first.
        go->transform().SetPosition({0, 0.5f});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetFixedRotation(true);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 1.2f});
        // The box is 1.2 high and its centre is raised by 0.6, so its lower edge lies at the
        // object's own position. An ally standing on the ground therefore has a y of about 0.
        go->GetComponent<engine::BoxCollider2D>()->SetOffset({0, 0.6f});
        skeleton = go->AddComponent<engine::anim::SkeletonAnimation>();
        skeleton->SetSkeletonData(rig);
        sound = go->AddComponent<game::PlayerSound>();
        // The list is filled in slot order, so a slot number finds its own clip and a test can
        // tell which sound is set by comparing clips.
        for (int slot = 0; slot < game::PlayerSound::SlotCount; ++slot) sound->listAudio.push_back(Clip(slot));
        ally = go->AddComponent<CharacterController>();
        ally->skeletonAnimation = skeleton;
        ally->playerSound = sound;
        ally->groundLayerMask = engine::LayerMask::Of(game::Layer::Ground);
        ally->jumpVelocity = kJumpVelocity;
        ally->doubleJumpVelocity = kDoubleJumpVelocity;
        engine::World::Get().EndHold();
        Frame();
    }

    // A failed ASSERT in a helper leaves the helper and not the calling test, so tests go on to
    // check the state themselves.
    void Land() { ASSERT_TRUE(RunUntil([&] { return ally->currentState() == CharacterState::Run; })); }
    // Gives an empty string both for a track without an entry and for one that holds the empty
    // animation, since neither shows a pose of its own.
    std::string Playing(int track) const {
        auto* e = skeleton->AnimationState()->GetCurrent(track);
        return e && !e->IsEmptyAnimation() ? e->AnimationName() : std::string();
    }

    CharacterController* ally = nullptr;
    engine::anim::SkeletonAnimation* skeleton = nullptr;
    game::PlayerSound* sound = nullptr;
};

TEST_F(RunningCharacterTest, ItsOwnerMakesItJumpAndTheHerosTapsAreNotForIt) {
    EXPECT_EQ(ally->currentState(), CharacterState::Fall);
    EXPECT_EQ(Playing(0), "Fall");
    EXPECT_TRUE(ally->m_Body) << "the body is found on its object";
    Land();
    EXPECT_EQ(Playing(0), "Run");
    EXPECT_EQ(sound->audioSource()->clip, Clip(game::PlayerSound::RunLoop));
    EXPECT_TRUE(sound->audioSource()->isPlaying());

    Tap();
    Frame();
    EXPECT_TRUE(InputController::command().jumpBegan) << "the tap is a jump for the hero";
    // Four more frames give a wrongly shared tap time to show itself as a jump.
    Frame(4);
    EXPECT_EQ(ally->currentState(), CharacterState::Run) << "and not for the ally";
    EXPECT_FALSE(ally->isJump);

    ally->isJump = true;
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::Jump);
    EXPECT_FALSE(ally->isJump);
    EXPECT_FALSE(sound->audioSource()->isPlaying()) << "the run loop stops under the jump sound";
}

TEST_F(RunningCharacterTest, ALongFrameInTheFallLandsOnTheGroundInsteadOfPassingThroughIt) {
    ally->transform().SetPosition({0, 8});
    // Lets the ally pick up falling speed first; the long frame would prove little on a body that
    // has hardly begun to move.
    Frame(40);
    ASSERT_EQ(ally->currentState(), CharacterState::Fall);
    ASSERT_GT(ally->transform().position().y, 1.f) << "still well above the ground";
    engine::World::Get().Frame(0.3f);  // a stall: the world's longest frame
    Land();
    EXPECT_NEAR(ally->transform().position().y, 0.f, 0.1f) << "on the ground's top, not under it";
}

TEST_F(RunningCharacterTest, WithoutControlAJumpRequestIsSpentExceptInTheFall) {
    Land();
    ally->isCanControlMove = false;
    ally->isJump = true;
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::Run);
    EXPECT_FALSE(ally->isJump) << "consumed on the ground";

    ally->isCanControlMove = true;
    ally->isJump = true;
    // Three frames take the ally well into the jump, so the next request meets the Jump state and
    // not the run.
    Frame(3);
    ASSERT_EQ(ally->currentState(), CharacterState::Jump);
    ally->isCanControlMove = false;
    ally->isJump = true;
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::Jump);
    EXPECT_FALSE(ally->isJump) << "consumed in the jump";

    // The request made in the jump was spent there, so the flag has to be set again once the fall
    // has begun. Control is still off at this point.
    ASSERT_TRUE(RunUntil([&] { return ally->currentState() == CharacterState::Fall; }));
    ally->isJump = true;
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::DoubleJump) << "the fall gives the double jump all the same";
}

TEST_F(RunningCharacterTest, AnOwnerThatAnimatesItselfKeepsItsAnimations) {
    ally->isCanControlAnimation = false;
    skeleton->AnimationState()->SetAnimation(0, "attack", true);
    Land();
    EXPECT_EQ(Playing(0), "attack");
    ally->isJump = true;
    Frame(3);
    // A second request during the jump is what turns it into a double jump while control is on.
    ally->isJump = true;
    Frame();
    ASSERT_EQ(ally->currentState(), CharacterState::DoubleJump);
    EXPECT_EQ(Playing(0), "attack");
    EXPECT_EQ(Playing(5), "");

    Broadcast(GameState::GameRestart);
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::DoubleJump) << "allies do not follow the hero's restart";
}

TEST_F(RunningCharacterTest, TheDoubleJumpPlaysAndEndsOnItsOwnLayer) {
    // Moves the double jump to track 3, so the checks below can tell the configured layer from a
    // fixed one: track 3 must play it and track 5 must stay empty.
    ally->doubleJumpAnimLayer = 3;
    Land();
    ally->isJump = true;
    Frame(3);
    ally->isJump = true;
    Frame();
    ASSERT_EQ(ally->currentState(), CharacterState::DoubleJump);
    EXPECT_EQ(Playing(3), "DoubleJump");
    EXPECT_EQ(Playing(5), "");
    ASSERT_TRUE(RunUntil([&] { return ally->currentState() != CharacterState::DoubleJump; }));
    EXPECT_EQ(Playing(3), "") << "not left spinning after the double jump";
}

TEST_F(RunningCharacterTest, AnAllysDeathLeavesTheGameSpeedAlone) {
    Land();
    ally->Death();
    EXPECT_EQ(ally->currentState(), CharacterState::Death);
    // Ten frames leave room for a slow-down that starts late; the time scale has to be 1 after
    // them.
    Frame(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    ally->isJump = true;
    Frame();
    EXPECT_EQ(ally->currentState(), CharacterState::Death) << "left only by a reset";
    ally->ResetValue();
    EXPECT_EQ(ally->currentState(), CharacterState::Fall);
}

}  // namespace
