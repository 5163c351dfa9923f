/*
 * Checks how a hero's health answers hits, protection, the tutorial, healing, and the restart and
 * rebirth messages. A test gets a hero from StartRun, hurts it through TakeDamage and reads the
 * outcome in several places: the health numbers, the combo held by run, the blood particles, the
 * hero's sound source and the count of broadcast game states. Tests that look at camera shake
 * build the rig and step one frame before the first hit. The expected numbers start from a base
 * health of 5, except in the last test, which picks another hero.
 */
#include "HeroFixture.h"
#include "engine/render/Camera.h"
#include "game/run/CameraController.h"

using namespace GameScripts;
using hero_test::Hero;
using hero_test::HeroTest;

namespace {

class PlayerHealthTest : public HeroTest {
protected:
    // The run's camera rig, which shakes on hits.
    static CameraController* CameraRig() {
        // The child camera is added before EndHold, so the hold ends on a complete rig and not on
        // a controller without a camera.
        engine::World::Get().BeginHold();
        auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        engine::GameObject::Create("Camera", &rig->transform())->AddComponent<engine::Camera>();
        engine::World::Get().EndHold();
        return rig;
    }
};

TEST_F(PlayerHealthTest, FiveHealthTakesTwoHitsOfTwoAndAHalf) {
    Hero h = StartRun();
    CameraController* camera = CameraRig();
    Frame();
    EXPECT_EQ(h.health->originHealth(), 5) << "Raven's base health";
    run->combo(3);
    // Voices are compared with a count taken before the hit, so sounds already running do not
    // disturb the check.
    const int voices = Voices(h);
    h.health->TakeDamage(2.5f);
    EXPECT_TRUE(camera->isHitShaking());
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 2.5f);
    EXPECT_FALSE(h.health->isDeath());
    EXPECT_EQ(run->combo(), 0) << "a hit breaks the combo";
    EXPECT_TRUE(h.hurtBlood->isPlaying());
    EXPECT_EQ(Voices(h), voices + 1) << "hurt sound";
    EXPECT_EQ(Count(GameState::PlayerDie), 0);

    h.health->TakeDamage(2.5f);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 0);
    EXPECT_TRUE(h.health->isDeath()) << "0 counts as dead";
    EXPECT_EQ(h.state(), PlayerState::Death);
    EXPECT_EQ(Count(GameState::PlayerDie), 1);
    EXPECT_TRUE(h.deadBlood->isPlaying());
    EXPECT_GE(h.hurtBlood->particleCount(), PlayerHealth::kHurtBloodBurst) << "a burst on the running blood";
    EXPECT_EQ(h.sound->audioSource()->clip, Clip(game::PlayerSound::DeathLoop));
    EXPECT_TRUE(h.sound->audioSource()->isPlaying());

    // The first hit left the combo at 0, so it is set to 4 again; from 0 a wrongly broken combo
    // would not show.
    run->combo(4);
    h.health->TakeDamage(2.5f);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 0) << "a dead hero takes no more damage";
    EXPECT_EQ(run->combo(), 4) << "nor loses the combo";
    EXPECT_EQ(Count(GameState::PlayerDie), 1);
}

TEST_F(PlayerHealthTest, AHitWhileProtectedChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(PlayerStatusEffect&)> protect;
    };
    const Case cases[] = {
        {"shield item", [](PlayerStatusEffect& s) { s.ApplyEffect(PlayerEffectType::ProtectByItem); }},
        {"invincible skill", [](PlayerStatusEffect& s) { s.ApplyEffect(PlayerEffectType::ProtectBySkill); }},
    };
    Hero h = StartRun();
    CameraController* camera = CameraRig();
    Frame();
    for (const Case& c : cases) {
        // Clears the effect of the case before, so the second hit is stopped by the skill alone
        // and not by a shield still in force.
        h.status->ResetValue();
        c.protect(*h.status);
        run->combo(3);
        // Ten is twice the full health, so a hit that got through would kill the hero and not just
        // scratch it.
        h.health->TakeDamage(10);
        EXPECT_FALSE(camera->isHitShaking()) << c.what;
        EXPECT_FLOAT_EQ(h.health->currentHealth(), 5) << c.what;
        EXPECT_EQ(run->combo(), 3) << c.what;
        EXPECT_FALSE(h.hurtBlood->isPlaying()) << c.what;
    }
    // The counter-check: with the effects reset the same hero drops from 5 to 4, which shows that
    // the protection stopped the earlier hits.
    h.status->ResetValue();
    h.health->TakeDamage(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 4) << "unprotected again";
}

TEST_F(PlayerHealthTest, InTheTutorialAKillingHitRestoresFullHealth) {
    // The overrides are in place before StartRun makes the hero; the ASSERT below confirms that
    // its health took up the tutorial mode.
    GameManager::SetProcessOverrides(PlayerName::Raven, TutorialStep::GamePlay);
    Hero h = StartRun();
    ASSERT_TRUE(h.health->tutorialMode());
    const int voices = Voices(h);
    // 5 - 7 would be -2, a death outside the tutorial. Here the hit still sounds, but the health
    // goes back to 5 and no PlayerDie is sent.
    h.health->TakeDamage(7);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 5);
    EXPECT_FALSE(h.health->isDeath());
    EXPECT_EQ(h.state(), PlayerState::Run);
    EXPECT_EQ(Count(GameState::PlayerDie), 0);
    EXPECT_EQ(Voices(h), voices + 1) << "the hurt sound";
    EXPECT_NE(h.sound->audioSource()->clip, Clip(game::PlayerSound::DeathLoop));
}

TEST_F(PlayerHealthTest, HealingIsCappedAtFullHealthAndDoesNotRevive) {
    struct Case {
        float damage;
        int heal;
        bool restoreAll;
        float expected;
    };
    // From 5: 5 - 1 + 2 = 6 is cut to 5; 5 - 4 + 2 = 3 stays under the cap; 5 - 4.5 leaves 0.5,
    // and restoreAll fills it to 5 although the heal amount is 0.
    const Case cases[] = {{1, 2, false, 5}, {4, 2, false, 3}, {4.5f, 0, true, 5}};
    Hero h = StartRun();
    for (const Case& c : cases) {
        // Without this the third case would start from the 3 left by the second, and its 4.5
        // damage would kill the hero.
        h.health->ResetValue();
        h.health->TakeDamage(c.damage);
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::HealingPlayer, c.heal, c.restoreAll);
        EXPECT_FLOAT_EQ(h.health->currentHealth(), c.expected) << c.damage << " " << c.heal;
    }
    h.health->TakeDamage(5);
    ASSERT_TRUE(h.health->isDeath());
    h.health->Healing(2, false);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 2);
    EXPECT_TRUE(h.health->isDeath()) << "the number changes, the hero stays dead";
}

TEST_F(PlayerHealthTest, RestartAndRebirthRefillTheHealth) {
    Hero h = StartRun();
    h.health->TakeDamage(3);
    Broadcast(GameState::GameRestart);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 5);
    EXPECT_FALSE(h.hurtBlood->isPlaying());

    h.health->TakeDamage(5);
    ASSERT_TRUE(h.health->isDeath());
    Broadcast(GameState::PlayerReborn);
    EXPECT_FALSE(h.health->isDeath());
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 5);
    EXPECT_FALSE(h.deadBlood->isPlaying());
    // A dead hero ignores damage, so losing 1 here proves that rebirth lifted the death as well as
    // refilling the number.
    h.health->TakeDamage(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 4) << "alive again, hurt again";
}

TEST_F(PlayerHealthTest, StartHealthIsThePlayingHerosHealth) {
    GameManager::SetProcessOverrides(PlayerName::Worgen, TutorialStep::Completed);
    Hero h = StartRun(false);
    // The origin is compared with the constant and the current health with a plain 15, so changing
    // Worgen's constant means changing this test too.
    EXPECT_EQ(h.health->originHealth(), GameConstant::originChar4Health);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 15);
}

}  // namespace
