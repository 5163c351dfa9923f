/*
 * Checks the buttons for bought bonus items: which appear, where they sit and what a press sends.
 * Purchases go into the game manager's flags before the display is made, because the display
 * spends them as it wakes. A press travels as a collect message to the fixture's listener, whose
 * list the tests compare. The tutorial fixture makes the same purchases and expects no button.
 */
#include "HudFixture.h"

namespace hud_test {
namespace {

using GameScripts::CollectiblesItemType;
using GameScripts::PanelGamePlay;

class HudBonusTest : public HudTest {
protected:
    // Writes all three flags, so an item not bought is cleared. Call it before MakeDisplay, whose
    // first frame spends them.
    void Buy(bool health, bool magnet, bool shield) {
        manager().bonusItem.isHealth = health;
        manager().bonusItem.isMagnet = magnet;
        manager().bonusItem.isShield = shield;
    }
    static bool Shown(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    static float X(const engine::Handle<engine::Button>& b) {
        return b->GetComponent<engine::RectTransform>()->anchoredPosition.x;
    }
};

TEST_F(HudBonusTest, EachBoughtItemGetsAButtonPackedFromTheRightAndTheFlagsAreSpent) {
    struct Case {
        bool health, magnet, shield;
    };
    for (Case c : {Case{true, true, true}, Case{false, false, true}, Case{true, false, true},
                   Case{false, false, false}}) {
        // GoogleTest has already run SetUp once; each case starts over with a clean world, manager
        // and display.
        HudTest::SetUp();
        Buy(c.health, c.magnet, c.shield);
        manager().bonusItem.isSkipZone1 = true;
        PanelGamePlay& panel = MakeDisplay();
        EXPECT_EQ(Shown(panel.btHP), c.health);
        EXPECT_EQ(Shown(panel.btMagnet), c.magnet);
        EXPECT_EQ(Shown(panel.btShield), c.shield);
        // The rightmost shown button sits at the row's start, the next one a step to its left.
        float slot = panel.bonusRowPos.x;
        // From right to left, slot moves only past shown buttons, so a missing item leaves no gap:
        // with health and shield bought, the shield sits one step left of health.
        for (auto* b : {&panel.btHP, &panel.btMagnet, &panel.btShield})
            if (Shown(*b)) {
                EXPECT_FLOAT_EQ(X(*b), slot);
                slot -= panel.bonusSpacing;
            }
        EXPECT_FALSE(manager().bonusItem.isHealth || manager().bonusItem.isMagnet ||
                     manager().bonusItem.isShield);
        EXPECT_TRUE(manager().bonusItem.isSkipZone1);  // not the display's to spend
        HudTest::TearDown();
    }
}

TEST_F(HudBonusTest, AShieldBoughtForARunIsUsedOnceAndNotOfferedAfterARestart) {
    Buy(false, false, true);
    PanelGamePlay& panel = MakeDisplay();
    Broadcast(GameState::GameStart);
    ASSERT_TRUE(Shown(panel.btShield));
    Tap(panel.btShield.get());
    EXPECT_FALSE(Shown(panel.btShield));
    EXPECT_EQ(collected(), std::vector{CollectiblesItemType::ShieldItem});
    Tap(panel.btShield.get());  // where it was: nothing there now
    panel.OnClickShield();      // nor through its action, with the button gone
    EXPECT_EQ(collected().size(), 1u);

    // The first display spent the flag, so the restart has no shield to offer.
    Broadcast(GameState::GameRestart);
    EXPECT_FALSE(Shown(panel.btShield));
}

TEST_F(HudBonusTest, HealthAndMagnetButtonsSendTheirItems) {
    Buy(true, true, false);
    PanelGamePlay& panel = MakeDisplay();
    // Pressed against the row's order, so the list shows that each button sends its own item.
    Tap(panel.btMagnet.get());
    Tap(panel.btHP.get());
    EXPECT_EQ(collected(), (std::vector{CollectiblesItemType::MagnetItem, CollectiblesItemType::HealthItem}));
    EXPECT_FALSE(Shown(panel.btHP) || Shown(panel.btMagnet));
}

class HudTutorialBonusTest : public HudBonusTest {
protected:
    void SetUp() override {
        // Set first, because the base SetUp passes it to the manager's overrides.
        tutorial = GameScripts::TutorialStep::GamePlay;
        HudBonusTest::SetUp();
    }
};

TEST_F(HudTutorialBonusTest, NoBonusButtonWhileTheTutorialRuns) {
    Buy(true, true, true);
    PanelGamePlay& panel = MakeDisplay();
    EXPECT_FALSE(Shown(panel.btHP) || Shown(panel.btMagnet) || Shown(panel.btShield));
    Broadcast(GameState::GameRestart);
    EXPECT_FALSE(Shown(panel.btHP) || Shown(panel.btMagnet) || Shown(panel.btShield));
}

}  // namespace
}  // namespace hud_test
