/*
 * Runs the display against a real run controller and checks that it follows its sources: the
 * hero's health, his skill system and the stage's progress. A test registers the hero template
 * first and then calls StartRun, which builds the run and the interface and broadcasts GameStart.
 * From there it acts on the hero or taps a button, lets frames pass and reads the widgets. The
 * progress and teardown tests register no hero.
 */
#include "HudFixture.h"
#include "engine/render/Camera.h"
#include "game/run/LevelManager.h"

namespace hud_test {
namespace {

using GameScripts::PanelGamePlay;
using GameScripts::PlayerHealth;
using GameScripts::SkillSystem;

// The display driven by a real run: the run controller builds the hero, whose health and skill system the
// display shows.
class HudFeedTest : public HudTest {
protected:
    // Valid only after RegisterHero and StartRun, since both accessors go through the hero the run
    // has built.
    PlayerHealth& health() { return *run->hero()->GetComponent<PlayerHealth>(); }
    SkillSystem& skills() { return *run->hero()->GetComponent<SkillSystem>(); }
    PanelGamePlay& panel() { return *controller->pnlGamePlay; }
    float front() { return panel().playerHealthBar->imgHealthBar->fillAmount; }
    float trail() { return panel().playerHealthBar->imgFadeHealthBar->fillAmount; }
};

TEST_F(HudFeedTest, HealthBarDropsAtOnceOnDamageAndItsTrailFollowsWithinASecond) {
    RegisterHero(Kit::Shared);
    StartRun();
    const float full = static_cast<float>(health().originHealth());
    // With more than 4 health the hero survives the loss of 3, and the later heal of 2 stays below
    // full.
    ASSERT_GT(full, 4);
    EXPECT_FLOAT_EQ(panel().playerHealthBar->originHealth(), full);
    EXPECT_FLOAT_EQ(front(), 1);

    health().TakeDamage(3);
    Frame();
    EXPECT_FLOAT_EQ(front(), (full - 3) / full);
    EXPECT_GT(trail(), front() + 0.01f);
    Run(0.5f);
    EXPECT_GT(trail(), front());
    EXPECT_LT(trail(), 1);
    // Together with the frames above this makes 64, just over the second the trail needs.
    Run(0.55f);
    EXPECT_FLOAT_EQ(trail(), front());

    // 3 lost and 2 regained leave full - 1. The trail shows that at once and the front needs up to
    // a second to climb there.
    health().Healing(2, false);
    Frame();
    EXPECT_FLOAT_EQ(trail(), (full - 1) / full);  // the trail leads a heal
    EXPECT_LT(front(), trail());
    Run(1.05f);
    EXPECT_FLOAT_EQ(front(), (full - 1) / full);
}

TEST_F(HudFeedTest, SkillsTheKitLacksStayDisabledAndTheBaseAttackShowsItsCooldown) {
    RegisterHero(Kit::Shared);
    StartRun();
    PanelGamePlay& p = panel();
    EXPECT_TRUE(p.btBaseAttack->interactable);
    // Both skill slots get the same checks, because the shared kit has a base attack only.
    for (auto [button, icon, overlay, effect] :
         {std::tuple{p.btSkill1, p.imgIconSkill1, p.imgOverlaySkill1, p.ptcsSkillCanUse1},
          std::tuple{p.btSkill2, p.imgIconSkill2, p.imgOverlaySkill2, p.ptcsSkillCanUse2}}) {
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(icon->color, p.colorDisableButton);
        EXPECT_FLOAT_EQ(overlay->fillAmount, 0);
        EXPECT_FALSE(effect->isPlaying());
    }

    Tap(p.btBaseAttack.get());
    EXPECT_FALSE(p.btBaseAttack->interactable);
    EXPECT_EQ(p.imgIconBaseAttack->color, p.colorDisableButton);
    EXPECT_NEAR(p.imgOverlayBaseAttack->fillAmount, 0.05f, 0.04f);  // the tap took three frames
    Run(0.45f);                                                     // half the one-second cooldown
    EXPECT_NEAR(p.imgOverlayBaseAttack->fillAmount, 0.5f, 0.04f);
    EXPECT_FALSE(p.btBaseAttack->interactable);
    // The tap's 3 frames, the 27 above and these 33 make 63, just past the 60 of the cooldown.
    Run(0.55f);
    EXPECT_FLOAT_EQ(p.imgOverlayBaseAttack->fillAmount, 1);
    EXPECT_TRUE(p.btBaseAttack->interactable);
    EXPECT_EQ(p.imgIconBaseAttack->color, engine::Color::White());
}

// Kenshin, whose kit is built.
class HudKitTest : public HudFeedTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which passes the hero to the manager; RegisterHero also
        // builds the template's path from it.
        hero = GameScripts::PlayerName::Kenshin;
        HudFeedTest::SetUp();
    }
};

TEST_F(HudKitTest, AKitSkillSparksWhileReadyAndRefillsItsManaRingAfterUse) {
    RegisterHero(Kit::Kenshin);
    StartRun();
    PanelGamePlay& p = panel();
    ASSERT_TRUE(skills().HasSkill(1));
    EXPECT_TRUE(p.btSkill1->interactable);
    EXPECT_TRUE(p.ptcsSkillCanUse1->isPlaying());
    Run(0.5f);
    EXPECT_GT(p.ptcsSkillCanUse1->aliveCount(), 0);

    Tap(p.btSkill1.get());
    EXPECT_FALSE(p.btSkill1->interactable);
    EXPECT_FALSE(p.ptcsSkillCanUse1->isPlaying());
    EXPECT_EQ(p.ptcsSkillCanUse1->aliveCount(), 0);  // cleared, not left to burn out
    // Using one skill leaves the other ready.
    EXPECT_TRUE(p.btSkill2->interactable);
    Run(2.5f);  // 2 mana a second of a cost of 10
    EXPECT_NEAR(p.imgOverlaySkill1->fillAmount, 0.5f, 0.03f);
    // With the wait before it, this gives 5.1 s at 2 mana a second, enough for the full cost of
    // 10.
    Run(2.6f);
    EXPECT_TRUE(p.btSkill1->interactable);
    EXPECT_FLOAT_EQ(p.imgOverlaySkill1->fillAmount, 1);
    EXPECT_TRUE(p.ptcsSkillCanUse1->isPlaying());
}

TEST_F(HudFeedTest, ProgressMarkFollowsTheStagesWavesTowardItsBoss) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    GameScripts::LevelSettings settings;
    settings.delayActiveTime = 0;
    GameScripts::WaveSetting wave;
    wave.waveLength = 35;
    wave.gameSpeed = 5;
    settings.listWaveSetting = {wave, wave};
    // Created before StartRun, so the level manager is already there when GameStart is broadcast.
    auto* level =
        engine::GameObject::Create("LevelManager")->AddComponent<GameScripts::LevelManager>(settings);
    StartRun();
    run->level = 1;  // the second stage: the mark runs from the first boss to the second
    Run(2);
    PanelGamePlay& p = panel();
    // The stage has to outlast the two seconds already run, or the mark would be at the boss and
    // the share would prove nothing.
    ASSERT_GT(level->totalLevelDuration(), 2.f);
    float share = level->currentLevelDuration() / level->totalLevelDuration();
    ASSERT_GT(share, 0.f);
    engine::Vec2 mark = p.rtfPlayerMark->anchoredPosition;
    // The share is worked out from the level's own clock after the frames have run, so one unit of
    // tolerance is left on the position.
    EXPECT_NEAR(mark.x, engine::Vec2::Lerp(p.boss1Pos, p.boss2Pos, share).x, 1.f);

    // A full stage length on top of the time already run is sure to pass the end.
    Run(level->totalLevelDuration());  // the waves are over: the mark waits at the boss
    EXPECT_NE(level->currentState(), GameScripts::LevelManager::LevelState::LevelRun);
    EXPECT_FLOAT_EQ(p.rtfPlayerMark->anchoredPosition.x, p.boss2Pos.x);
}

TEST_F(HudFeedTest, TheInterfaceGoesWithTheRunItServed) {
    StartRun();
    // The interface is a separate object, so its removal is checked twice: through the static
    // instance and by name in the world.
    engine::Object::Destroy(run->gameObject());
    Frame(2);
    EXPECT_FALSE(GameScripts::GamePlayUIController::instance);
    EXPECT_EQ(engine::World::Get().Find("GamePlayUI"), nullptr);
}

}  // namespace
}  // namespace hud_test
