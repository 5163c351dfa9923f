/*
 * Drives the in-game display through its setters and game state messages, then reads back its
 * texts, fills, colours and alphas. Apart from the distance test, no run controller exists, so the
 * test itself supplies the values shown. Timed effects are sampled shortly before and after the
 * moment they should end, in frames of real time. Changing the time scale separates effects on
 * game time from those on real time, and the fixture's cleanup sets it back to 1. The last test
 * covers the lifetime of the single interface.
 */
#include <set>
#include <string>

#include "HudFixture.h"
#include "game/progress/PlayerPrefManager.h"

namespace hud_test {
namespace {

using engine::Vec2;
using GameScripts::GamePlayUIController;
using GameScripts::PanelGamePlay;

class HudDisplayTest : public HudTest {};

TEST_F(HudDisplayTest, DistanceIsWholeMetresRebuiltFiveTimesASecondOfGameTime) {
    StartRun();  // no hero template: the run goes on without one, and its distance is ours to set
    PanelGamePlay& panel = *controller->pnlGamePlay;
    run->metterRun = 12.9f;
    // A quarter second is 15 frames, more than the 12 between two rebuilds, so the new distance
    // must have reached the text. 12.9 shows as 12: the fraction is cut, not rounded.
    Run(0.25f);
    EXPECT_EQ(panel.txtMetterRun->text, "12 m");

    // The distance differs on every frame, so each rebuild makes a new string and the set counts
    // them: 60 frames at 12 per rebuild give 5.
    std::set<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {  // one second, the distance changing every frame
        run->metterRun = 100.f + static_cast<float>(frame);
        Frame();
        shown.insert(panel.txtMetterRun->text);
    }
    EXPECT_EQ(shown.size(), 5u);

    // With game time stopped, a whole real second must pass without a rebuild.
    engine::Time::timeScale = 0;
    std::string before = panel.txtMetterRun->text;
    run->metterRun = 999;
    Run(1);
    EXPECT_EQ(panel.txtMetterRun->text, before);
}

TEST_F(HudDisplayTest, ComboShowsItsNumberHoldsForASecondThenFadesOverOne) {
    PanelGamePlay& panel = MakeDisplay();
    engine::CanvasGroup& combo = *panel.cvgCombo;
    EXPECT_FLOAT_EQ(combo.alpha, 0);
    panel.SetCombo(5);
    EXPECT_EQ(panel.txtCombo->text, "5");
    EXPECT_FLOAT_EQ(combo.alpha, 1);
    // 57 frames, just inside the one-second hold. The next wait ends at about 1.45 s, halfway down
    // the fade, and the last at 2.05 s, past its end.
    Run(0.95f);
    EXPECT_FLOAT_EQ(combo.alpha, 1);
    Run(0.5f);
    EXPECT_GT(combo.alpha, 0);
    EXPECT_LT(combo.alpha, 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(combo.alpha, 0);

    // A sixth hit half a second later starts the wait again.
    panel.SetCombo(5);
    Run(0.5f);
    panel.SetCombo(6);
    // Now 1.4 s after the first hit but only 0.9 s after the second. Had the wait not restarted,
    // the fade would already be under way.
    Run(0.9f);
    EXPECT_FLOAT_EQ(combo.alpha, 1);
    EXPECT_EQ(panel.txtCombo->text, "6");
    Run(1.2f);
    EXPECT_FLOAT_EQ(combo.alpha, 0);

    // The fade is on game time: a pause holds it.
    panel.SetCombo(7);
    engine::Time::timeScale = 0;
    Run(3);
    EXPECT_FLOAT_EQ(combo.alpha, 1);
}

TEST_F(HudDisplayTest, ProgressMarkTravelsTheSegmentEndingAtTheGivenBoss) {
    PanelGamePlay& panel = MakeDisplay();
    const Vec2 b1 = panel.boss1Pos, b2 = panel.boss2Pos, b3 = panel.boss3Pos, b4 = panel.boss4Pos;
    // A reference, so each check below reads the mark's present position; the boss positions above
    // are copies.
    Vec2& mark = panel.rtfPlayerMark->anchoredPosition;
    EXPECT_EQ(mark, Vec2{});
    struct Case {
        int boss;
        float progress;
        Vec2 expected;
    };
    // Boss 0 means the stretch from the origin to b1, boss 1 from b1 to b2, and so on. Progress is
    // clamped to 0..1, so 1.4 on the third stretch gives its end b3, and -2 on the fourth gives
    // its start, also b3. The order matters: the last two cases expect b4 only because the case
    // before them left the mark there.
    const Case cases[] = {
        {0, 0.5f, b1 * 0.5f}, {1, 0, b1},     {1, 0.25f, Vec2::Lerp(b1, b2, 0.25f)},
        {2, 1.4f, b3},        {3, -2, b3},    {3, 1, b4},
        {4, 0.5f, b4},        {-1, 0.5f, b4},  // outside 0..3 the mark stays where it is
    };
    for (const Case& c : cases) {
        panel.ReportProgress(c.boss, c.progress);
        EXPECT_FLOAT_EQ(mark.x, c.expected.x) << c.boss << " " << c.progress;
        EXPECT_FLOAT_EQ(mark.y, c.expected.y) << c.boss << " " << c.progress;
        // The fill ends at the mark, as a share of the way to the last boss.
        EXPECT_FLOAT_EQ(panel.imgProgressFill->fillAmount, mark.x / b4.x);
    }
    panel.ResetValue();
    EXPECT_EQ(mark, Vec2{});
    EXPECT_FLOAT_EQ(panel.imgProgressFill->fillAmount, 0);
}

TEST_F(HudDisplayTest, ActionFillsAreClampedAndDisabledIconsTakeTheDisableTint) {
    PanelGamePlay& panel = MakeDisplay();
    panel.SetSkill1Overlay(1.7f);  // mana is not capped
    panel.SetBaseAttackOverlay(-0.3f);
    panel.SetSkill2Overlay(0.45f);
    EXPECT_FLOAT_EQ(panel.imgOverlaySkill1->fillAmount, 1);
    EXPECT_FLOAT_EQ(panel.imgOverlayBaseAttack->fillAmount, 0);
    EXPECT_FLOAT_EQ(panel.imgOverlaySkill2->fillAmount, 0.45f);

    panel.SetSkill2Interactable(false);
    EXPECT_FALSE(panel.btSkill2->interactable);
    EXPECT_EQ(panel.imgIconSkill2->color, panel.colorDisableButton);
    EXPECT_FALSE(panel.ptcsSkillCanUse2->isPlaying());
    panel.SetSkill2Interactable(true);
    EXPECT_TRUE(panel.btSkill2->interactable);
    EXPECT_EQ(panel.imgIconSkill2->color, engine::Color::White());
    EXPECT_TRUE(panel.ptcsSkillCanUse2->isPlaying());
}

TEST_F(HudDisplayTest, HealthBarTakesTheStoredHealthLevelAsFullAndRestartsASlideFromWhereItIs) {
    // Stored before the display is made, because the bar takes its full value from there as it
    // wakes. It also has to follow SetUp, which closes the preferences.
    GameScripts::PlayerPrefManager::SetCurrentHealth(hero, 12);
    PanelGamePlay& panel = MakeDisplay();
    GameScripts::FadeHealthBar& bar = *panel.playerHealthBar;
    ASSERT_FLOAT_EQ(bar.originHealth(), 12);
    auto front = [&] { return bar.imgHealthBar->fillAmount; };
    auto trail = [&] { return bar.imgFadeHealthBar->fillAmount; };

    // 9 of 12 is 0.75. On a loss the front takes the new value at once and the trail slides down
    // to it over a second.
    panel.SetPlayerHealth(9);
    EXPECT_FLOAT_EQ(front(), 0.75f);
    Run(0.5f);
    float midway = trail();
    EXPECT_GT(midway, 0.75f);
    EXPECT_LT(midway, 1);
    panel.SetPlayerHealth(6);  // hit again while the trail slides
    EXPECT_FLOAT_EQ(front(), 0.5f);
    // The second hit must not make the trail jump: its new slide starts at the value it had
    // reached.
    EXPECT_FLOAT_EQ(trail(), midway);
    Run(1.05f);
    EXPECT_FLOAT_EQ(trail(), 0.5f);

    // On a gain the roles swap: the trail jumps to the new value and the front slides up. 40 is
    // held to 12, and -3 below is held to 0.
    panel.SetPlayerHealth(40);  // more than full: full
    EXPECT_FLOAT_EQ(trail(), 1);
    EXPECT_FLOAT_EQ(front(), 0.5f);
    Run(1.05f);
    EXPECT_FLOAT_EQ(front(), 1);
    panel.SetPlayerHealth(-3);
    EXPECT_FLOAT_EQ(front(), 0);
}

TEST_F(HudDisplayTest, DisplayShowsOnGameStartHidesOnDeathAndComesBackOnRebirthWithUnscaledFades) {
    PanelGamePlay& panel = MakeDisplay();
    engine::CanvasGroup& group = *panel.canvasGroup;
    EXPECT_FALSE(panel.isShowing());
    Broadcast(GameState::GameStart);
    EXPECT_TRUE(panel.isShowing());

    Broadcast(GameState::PlayerDie);
    engine::Time::timeScale = 0.35f;  // the death's slow motion does not slow the fade
    EXPECT_FALSE(panel.isShowing());
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(panel.ptcsSkillCanUse1->gameObject()->activeSelf());
    // At a scale of 0.35 this wait is only about 0.37 s of game time, too short for a one-second
    // fade on that clock.
    Run(1.05f);
    EXPECT_FLOAT_EQ(group.alpha, 0);

    engine::Time::timeScale = 0;
    Broadcast(GameState::PlayerReborn);
    EXPECT_TRUE(panel.isShowing());
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(panel.ptcsSkillCanUse1->gameObject()->activeSelf());
    EXPECT_TRUE(panel.ptcsSkillCanUse1->isPlaying());
    Run(1.05f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(HudDisplayTest, RestartShowsAndResetsTheDisplay) {
    PanelGamePlay& panel = MakeDisplay();
    Broadcast(GameState::GameStart);
    // Each value is moved off its starting state first, so the checks after the restart can tell a
    // reset from a value nobody touched.
    panel.ReportProgress(2, 0.5f);
    panel.SetSkill1Interactable(false);
    panel.SetSkill1Overlay(0.2f);
    panel.SetPlayerHealth(1);
    Broadcast(GameState::PlayerDie);
    Run(1.05f);

    Broadcast(GameState::GameRestart);
    EXPECT_TRUE(panel.isShowing());
    EXPECT_EQ(panel.rtfPlayerMark->anchoredPosition, Vec2{});
    EXPECT_TRUE(panel.btSkill1->interactable);
    EXPECT_FLOAT_EQ(panel.imgOverlaySkill1->fillAmount, 1);
    EXPECT_FLOAT_EQ(panel.playerHealthBar->imgHealthBar->fillAmount, 1);
    Run(1.05f);
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 1);
}

TEST_F(HudDisplayTest, OneInterfacePerRunALaterCopyDestroysItself) {
    MakeDisplay();
    // While an interface lives, Create hands it back instead of building another.
    EXPECT_EQ(GamePlayUIController::Create(), controller);
    engine::Handle<GamePlayUIController> copy =
        engine::GameObject::Create("Copy")->AddComponent<GamePlayUIController>();
    Frame();
    EXPECT_EQ(GamePlayUIController::instance.get(), controller);
    EXPECT_FALSE(copy);

    // The instance is cleared at once, without waiting for a frame, and a later Create builds a
    // new interface.
    controller->DestroyObject();
    EXPECT_FALSE(GamePlayUIController::instance);
    Frame();
    EXPECT_NE(GamePlayUIController::Create(), nullptr);
}

}  // namespace
}  // namespace hud_test
