// Comfort and access through the real game: screen shake and flashes switched off, the colour-blind-safe
// marks, the touch layout's button sizes and left-handed side, the settings page storing them for the next
// launch, and the interface keeping to the safe area at every screen shape and after a resize.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/enemies/AttackWarningMark.h"
#include "game/enemies/EnemyTypeTriggerAttack.h"
#include "game/enemies/HitFlash.h"
#include "game/player/TouchLayout.h"
#include "game/run/CameraController.h"
#include "game/session/InterfaceControls.h"
#include "game/ui/ingame/PanelGamePlay.h"
#include "game/ui/menu/PanelSetting.h"
#include "game/ui/menu/UIPanel.h"
#include "game/visual/ComfortLook.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::CameraController;
using GameScripts::PlayerPrefManager;
using GameScripts::PlayerState;
using GameScripts::TouchButtonSize;

namespace {

// Most tests here follow one path: store a preference, Reboot so that the game starts with it,
// then drive the run or the menu and measure the result. The layout helpers bring rects up to date
// before they are read, and the menu helpers press controls by name and wait for panels to settle.
class ScenarioComfortTest : public ScenarioTest {
protected:
    // The screen size and safe area are static and outlive a test, so they go back to 1280 by 720
    // without insets; otherwise a test that changes the shape would pass it on to the next one.
    void TearDown() override {
        ScenarioTest::TearDown();
        engine::UIScreen::size = {1280, 720};
        engine::UIScreen::safeArea = {};
    }
    // Boots again after a shutdown, with whatever the data folder holds now.
    bool Reboot() {
        // The old run goes down first, then the process-wide state is reset, and then the game
        // boots, as a new launch would.
        Shutdown();
        game::GameBoot::ResetProcess();
        return Boot();
    }
    // Run on demand, so that a rect read right after a change of screen shape is not left over
    // from an earlier layout.
    static void LayOut() {
        for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
    }
    // Returns a copy, so later layouts do not change a rect a test has kept. The component's
    // object must have a RectTransform, as the result is used without a check.
    static engine::Rect RectOf(const engine::Component* c) {
        LayOut();
        return c->GetComponent<engine::RectTransform>()->rect();
    }
    static engine::Vec2 Middle(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // How far the camera sits from its rest inside the rig: what a shake moves.
    static float ViewShake() {
        // Local position, so movement of the parent rig does not count as shake; at rest the
        // length is zero.
        return CameraController::instance->camera()->transform().localPosition().Length();
    }
    static engine::SpriteRenderer& overlay() { return *CameraController::instance->sprRdOverlay; }

    // A tap at `at` and whether the hero took off within a few frames.
    bool TapJumps(engine::Vec2 at) {
        // The hero has to stand first, or a jump left from an earlier tap would be taken for the
        // answer to this one.
        if (!Landed()) return false;
        Touch(at);
        // The short limit ties the jump to this tap.
        const bool jumped = RunUntil([] { return hero()->currentState() == PlayerState::Jump; }, 4);
        // The flag is static, so it is cleared by hand to keep this tap from carrying over into
        // the next one.
        GameScripts::InputController::isTouchBegan = false;
        return jumped;
    }
    // The names of the shown parts of `root` (or only the controls that take a press now) that reach outside
    // the safe area or off the screen.
    static std::vector<std::string> OutsideSafeArea(engine::GameObject* root, bool controlsOnly = false) {
        // Collect reads rects as they stand, so the layout has to come before it.
        LayOut();
        std::vector<std::string> outside;
        Collect(root, engine::UIScreen::safeRect(), controlsOnly, outside);
        return outside;
    }

    // Taps the named control through a script and lets two frames pass.
    void Press(const std::string& control) {
        // For btSetting the script reads {"steps": [{"press": "btSetting"}, {"run": 2}]}. The name
        // goes in unescaped, so it must not contain a quote or a backslash.
        Play(R"({"steps": [{"press": ")" + control + R"("}, {"run": 2}]})");
    }
    bool UntilSettled(const std::string& panel, int maxFrames = 400) {
        // FindSettled gives null until the named panel has settled, so the wait covers both its
        // appearance and its settling.
        return RunUntil([&] { return GameScripts::UIPanel::FindSettled(panel) != nullptr; }, maxFrames);
    }
    bool ToMainPanel() {
        // Boots the menu itself, so a second call in one test needs a shutdown and a process reset
        // before it.
        if (!BootMenu()) return false;
        Press("btTouchToPlay");
        return UntilSettled("PanelMainMenu");
    }
    bool OpenSettingsFromMainPanel() {
        // The setting button is pressed after the menu toggle, and the panel waited for is
        // PanelTopMenu.
        Press("tgMenu");
        Press("btSetting");
        return UntilSettled("PanelTopMenu", 120);
    }
    bool OpenSettings() { return ToMainPanel() && OpenSettingsFromMainPanel(); }
    static bool IsOn(const std::string& toggle) {
        // A name that finds no control, or one that is not a toggle, reads as off.
        auto* t = dynamic_cast<engine::Toggle*>(game::InterfaceControls::Find(toggle));
        return t && t->isOn();
    }

private:
    // Walks the tree depth first and adds the names of offending parts to `outside`. A parent that
    // passes or fails does not stop the descent, so one call can report several parts.
    static void Collect(engine::GameObject* go, const engine::Rect& safe, bool controlsOnly,
                        std::vector<std::string>& outside) {
        // One unit on each side: where 88 is cut from both sides of a 1560 wide screen, the safe
        // area runs from 88 to 1472, and a part may reach from 87 to 1473.
        constexpr float kSlack = 1;  // rounding of the layout
        auto* rt = go->GetComponent<engine::RectTransform>();
        auto* control = go->GetComponent<engine::Selectable>();
        // With controlsOnly a part counts if it can be pressed now; otherwise whatever draws a
        // graphic counts. Objects that merely group others are skipped in both modes, though their
        // children are still visited.
        const bool counts = controlsOnly ? control && control->IsInteractable()
                                         : go->GetComponent<engine::Graphic>() != nullptr;
        if (rt && counts) {
            const engine::Rect& r = rt->rect();
            if (r.x < safe.x - kSlack || r.y < safe.y - kSlack || r.x + r.w > safe.x + safe.w + kSlack ||
                r.y + r.h > safe.y + safe.h + kSlack)
                outside.push_back(go->name());
        }
        // Inactive children are left out with everything below them, so hidden panels do not
        // count. The root is measured whether it is active or not.
        for (engine::Transform* child : go->transform().children())
            if (child->gameObject()->activeSelf()) Collect(child->gameObject(), safe, controlsOnly, outside);
    }
};

// ---- shake and flashes ----

TEST_F(ScenarioComfortTest, WithScreenShakeOffTheViewHoldsStillOnAHitAndWhenTheBossWakes) {
    // The pass with shake on shows that the measure can see a shake at all, which gives the still
    // view in the second pass its meaning.
    for (bool shake : {true, false}) {
        SCOPED_TRACE(shake ? "shake on" : "shake off");
        Store([shake] { PlayerPrefManager::isScreenShakeEnable(shake); });
        ASSERT_TRUE(Reboot());
        ASSERT_TRUE(Landed());
        float hitShake = 0;
        // Keeps the peak, because a shake can swing back through rest by the time the frames are
        // over. The hook refers to a local of this pass, so it is cleared before the pass ends.
        onFrame = [&] { hitShake = std::max(hitShake, ViewShake()); };
        ASSERT_TRUE(HurtDownTo(health().currentHealth() - 1));
        Frame(20);
        // Compared with the setting itself, so one line demands movement in the first pass and
        // stillness in the second.
        EXPECT_EQ(hitShake > 0.01f, shake) << "the hit shakes the view only with shake on";
        float wakeShake = 0;
        // Replaces the first hook, so the boss's shake is measured apart from the hit's.
        onFrame = [&] { wakeShake = std::max(wakeShake, ViewShake()); };
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                                 GameState::AwakeBoss);
        Frame(30);
        EXPECT_EQ(wakeShake > 0.01f, shake) << "so does the boss waking";
        // Expected in both passes: the setting stills the view but must not stop the timer of the
        // event.
        EXPECT_GT(CameraController::instance->durationShakeEventTime(), 0.f) << "its rumble runs either way";
        onFrame = nullptr;
    }
}

TEST_F(ScenarioComfortTest, WithFlashesOffTheBossExplosionAndTheStageFadeAreGentleDimsAndNoFrameTurnsWhite) {
    const engine::Color dim = GameScripts::ComfortLook::Current().screenDim;
    for (bool flashes : {true, false}) {
        SCOPED_TRACE(flashes ? "flashes on" : "flashes off");
        Store([flashes] { PlayerPrefManager::isFlashEnable(flashes); });
        ASSERT_TRUE(Reboot());
        // Two peaks of the overlay's alpha: one over every colour, and one over frames whose red,
        // green and blue are all above 0.9. A black fade raises the first and leaves the second
        // alone.
        float strongestWhite = 0, strongest = 0;
        onFrame = [&] {
            const engine::Color c = overlay().color;
            strongest = std::max(strongest, c.a);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) strongestWhite = std::max(strongestWhite, c.a);
        };
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                                 GameState::BossExplose);
        // The explosion gets its frames before the stage switch is sent, so the hook sees both
        // effects, one after the other.
        Frame(70);
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                                 GameState::SwitchStage);
        Frame(20);
        onFrame = nullptr;
        if (flashes) {
            EXPECT_GT(strongestWhite, 0.9f) << "the explosion's white flash";
            EXPECT_GT(strongest, 0.99f) << "and the fade to black";
        } else {
            // An exact zero is fair, as the peak starts at zero and is raised only by a near-white
            // overlay that has some alpha.
            EXPECT_EQ(strongestWhite, 0.f) << "no white frame";
            // Tests both directions: a darker frame fails, and so does a dim that never reaches
            // its full strength.
            EXPECT_NEAR(strongest, dim.a, 0.01f) << "nothing darker than the gentle dim";
        }
    }
}

TEST_F(ScenarioComfortTest, WithFlashesOffAStruckEnemyDimsInsteadOfFlashingWhite) {
    const GameScripts::ComfortLook& look = GameScripts::ComfortLook::Current();
    for (bool flashes : {true, false}) {
        SCOPED_TRACE(flashes ? "flashes on" : "flashes off");
        Store([flashes] { PlayerPrefManager::isFlashEnable(flashes); });
        ASSERT_TRUE(Reboot());
        ASSERT_TRUE(Landed());
        QuietStage();
        // Placed 8 units ahead, and the swing waits until the gap is below kStrikeDistance, so
        // that it can land.
        engine::GameObject* enemy = Place("Enemies/Enemy_Bony", heroPosition() + engine::Vec2{8, 0});
        ASSERT_TRUE(enemy);
        ASSERT_TRUE(RunUntil([&] { return enemy->transform().position().x - heroPosition().x < kStrikeDistance; },
                             600));
        engine::anim::Skeleton* skeleton = enemy->GetComponent<engine::anim::SkeletonAnimation>()->skeleton();
        float flash = 0;
        engine::Color towards;
        // Records the colour together with the strongest flash. Weaker or equal frames return
        // early, so a fading flash does not overwrite it, and the colour is not taken while
        // nothing flashes.
        onFrame = [&] {
            if (skeleton->flash <= flash) return;
            flash = skeleton->flash;
            towards = skeleton->flashColor;
        };
        Button(0);
        // The wait ends as soon as the flash is above zero, so the amount checked below is the one
        // the hit begins with.
        ASSERT_TRUE(RunUntil([&] { return flash > 0; }, 60)) << "the swing landed";
        onFrame = nullptr;
        // With flashes on the skeleton goes fully to white; with them off it goes by hitDimAmount
        // towards the look's hitDim colour.
        EXPECT_NEAR(flash, flashes ? 1.f : look.hitDimAmount, 1e-4f);
        const engine::Color expected = flashes ? engine::Color::White() : look.hitDim;
        EXPECT_NEAR(towards.r, expected.r, 1e-4f);
        EXPECT_NEAR(towards.b, expected.b, 1e-4f);
    }
}

// ---- colour-blind marks ----

TEST_F(ScenarioComfortTest, TheColourBlindModeMarksReadySkillsLowHealthAndAnEnemyAboutToStrikeByShape) {
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "colour-blind mode" : "usual colours");
        Store([marked] { PlayerPrefManager::isColourBlindMode(marked); });
        ASSERT_TRUE(Reboot());
        ASSERT_TRUE(Landed());
        QuietStage();
        // Fills the mana, so that both skills are ready and their marks depend on the mode alone.
        skills().RestoreMana(1000);
        Frame(2);
        EXPECT_EQ(hud().ptcsSkillCanUse1->isMarkShowing(), marked) << "a ready skill";
        EXPECT_EQ(hud().ptcsSkillCanUse2->isMarkShowing(), marked);
        // In the usual colours the mark's object does not exist, so this is null and the later
        // checks of it are guarded.
        engine::Transform* lowMark = hud().playerHealthBar->transform().Find("LowHealthMark");
        EXPECT_EQ(lowMark != nullptr, marked);
        if (lowMark) {
            EXPECT_FALSE(lowMark->gameObject()->activeSelf()) << "full health is not low";
        }

        engine::GameObject* enemy = Place("Enemies/Enemy_Chopper", heroPosition() + engine::Vec2{9, 0});
        ASSERT_TRUE(enemy);
        auto* fighter = enemy->GetComponent<GameScripts::EnemyTypeTriggerAttack>();
        auto* warning = enemy->GetComponent<GameScripts::AttackWarningMark>();
        ASSERT_TRUE(fighter && warning);
        EXPECT_FALSE(warning->isShowing()) << "standing idle";
        using Fight = GameScripts::EnemyTypeTriggerAttack::TriggerAttackEnemyState;
        // The idle check above has to come before this wait, since the same mark is expected to
        // show once the enemy attacks.
        ASSERT_TRUE(RunUntil([&] { return fighter->currentState() == Fight::Attacking; }, 600));
        // One more frame lets the warning follow the state the enemy has just entered.
        Frame();
        EXPECT_EQ(warning->isShowing(), marked) << "winding up to strike";

        const float full = health().currentHealth();
        // Rounded down so the health lands on or below the low share: a full health of 5 with a
        // share of 0.3 gives 1.5, and the hero is hurt down to 1.
        ASSERT_TRUE(HurtDownTo(std::floor(full * GameScripts::ComfortLook::Current().lowHealthShare)));
        if (lowMark) {
            EXPECT_TRUE(lowMark->gameObject()->activeSelf()) << "low health";
        }
        // No frame runs between this call and the check, so the mark has to go within the call
        // itself.
        hud().SetSkill1Interactable(false);
        EXPECT_FALSE(hud().ptcsSkillCanUse1->isMarkShowing()) << "a skill that cannot be used has no mark";
    }
}

// ---- the touch layout ----

TEST_F(ScenarioComfortTest,
       TheButtonSizesScaleTheActionButtonsAndTheLeftHandedLayoutMirrorsThemAndTheJumpSide) {
    // Indexed below by the numeric value of TouchButtonSize, so the order of the scales must match
    // that enum.
    const auto& scales = GameScripts::TouchLayout::Current().buttonScales;
    const engine::Vec2 screen = engine::UIScreen::size;
    struct Case {
        TouchButtonSize size;
        bool leftHanded;
    };
    float mediumWidth = 0;
    // Medium right-handed has to come first: its width is the base the other cases are scaled
    // from.
    for (Case c : {Case{TouchButtonSize::Medium, false}, Case{TouchButtonSize::Small, false},
                   Case{TouchButtonSize::Large, false}, Case{TouchButtonSize::Medium, true},
                   Case{TouchButtonSize::Large, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.size)) +
                     (c.leftHanded ? " left-handed" : " right-handed"));
        Store([c] {
            PlayerPrefManager::SetTouchButtonSize(c.size);
            PlayerPrefManager::isLeftHanded(c.leftHanded);
        });
        ASSERT_TRUE(Reboot());
        const engine::Rect base = RectOf(hud().btBaseAttack.get());
        const engine::Rect skill1 = RectOf(hud().btSkill1.get()), skill2 = RectOf(hud().btSkill2.get());
        // Set in the first pass alone; the left-handed medium case is compared with it and so must
        // have the same width.
        if (c.size == TouchButtonSize::Medium && !c.leftHanded) mediumWidth = base.w;
        EXPECT_NEAR(base.w, mediumWidth * scales[static_cast<size_t>(c.size)], 0.5f)
            << "scaled with the size";
        EXPECT_FALSE(base.Overlaps(skill1) || base.Overlaps(skill2) || skill1.Overlaps(skill2)) << "apart";
        // Both sides of the comparison are booleans: left-handed wants the middles left of the
        // screen's centre, right-handed wants them on it or to its right.
        for (const engine::Rect& r : {base, skill1, skill2})
            EXPECT_EQ(Middle(r).x < screen.x / 2, c.leftHanded) << "on the side of the thumb";

        const engine::Rect jump = GameScripts::TouchLayout::JumpRect();
        EXPECT_EQ(jump.x > 0, c.leftHanded) << "the left-handed jump side is the right half";
        // On a 1280 by 720 screen the taps land at (320, 288) and (960, 288).
        const engine::Vec2 leftSide{screen.x * 0.25f, screen.y * 0.4f},
            rightSide{screen.x * 0.75f, screen.y * 0.4f};
        // Right-handed, both spots make the hero jump; left-handed, the right one alone does.
        EXPECT_EQ(TapJumps(leftSide), !c.leftHanded) << "a tap on the left half";
        EXPECT_TRUE(TapJumps(rightSide)) << "a tap on the right half";
        EXPECT_FALSE(TapJumps(Middle(base))) << "a tap on the base attack fires it, and does not jump";

        Frame(120);  // the view eases onto the hero
        const engine::Vec2 heroOnScreen = CameraController::instance->camera()->WorldToScreenPoint(heroPosition());
        // The point takes the button's own middle height, so only the horizontal place matters:
        // the hero may not stand in line with a button even when he is above or below it.
        for (const engine::Rect& r : {base, skill1, skill2})
            EXPECT_FALSE(r.Contains({heroOnScreen.x, r.y + r.h / 2})) << "the buttons leave the hero in sight";
    }
}

// ---- the settings page ----

TEST_F(ScenarioComfortTest, TheSettingsPageStoresEveryComfortChoiceAndTheNextLaunchShowsThem) {
    // The defaults are checked before anything is pressed, because the presses below flip them.
    ASSERT_TRUE(OpenSettings());
    EXPECT_TRUE(IsOn("tgScreenShake"));
    EXPECT_TRUE(IsOn("tgFlash"));
    EXPECT_FALSE(IsOn("tgColourBlind"));
    EXPECT_FALSE(IsOn("tgLeftHanded"));
    EXPECT_TRUE(IsOn("tgButtonMedium")) << "a fresh install: as the game always was";
    // Each press turns a toggle over from the state just checked, so after the loop every choice
    // differs from its default.
    for (const char* control : {"tgScreenShake", "tgFlash", "tgColourBlind", "tgLeftHanded", "tgButtonLarge"})
        Press(control);
    EXPECT_FALSE(IsOn("tgButtonMedium")) << "one size at a time";
    // A second press on the size already chosen: a plain toggle would go off, but one size must
    // stay selected.
    Press("tgButtonLarge");
    EXPECT_TRUE(IsOn("tgButtonLarge")) << "the chosen size cannot be switched off";

    // The same steps as Reboot, except that the next launch goes to the menu and not into a run.
    Shutdown();
    game::GameBoot::ResetProcess();
    ASSERT_TRUE(OpenSettings());
    // The stored values are checked apart from the toggles, so a page that shows the right state
    // over a wrong preference, or the reverse, is caught.
    EXPECT_FALSE(PlayerPrefManager::isScreenShakeEnable());
    EXPECT_FALSE(PlayerPrefManager::isFlashEnable());
    EXPECT_TRUE(PlayerPrefManager::isColourBlindMode());
    EXPECT_TRUE(PlayerPrefManager::isLeftHanded());
    EXPECT_EQ(PlayerPrefManager::GetTouchButtonSize(), TouchButtonSize::Large);
    EXPECT_FALSE(IsOn("tgScreenShake"));
    EXPECT_FALSE(IsOn("tgFlash"));
    EXPECT_TRUE(IsOn("tgColourBlind"));
    EXPECT_TRUE(IsOn("tgLeftHanded"));
    EXPECT_TRUE(IsOn("tgButtonLarge"));
    EXPECT_FALSE(IsOn("tgButtonMedium"));
}

// ---- the safe area ----

struct Screen {
    const char* name;
    engine::Vec2 size;
    engine::Insets insets;  // a notch on the side of a phone held sideways, a home bar below
};
// The height stays at 720 and the width sets the shape: 1560 / 720 is 19.5 / 9 and 1680 / 720 is
// 21 / 9. With its insets the 1560 screen keeps 1560 - 2 * 88 = 1384 by 720 - 40 = 680.
const Screen kScreens[] = {
    {"4:3", {960, 720}, {}},
    {"16:9", {1280, 720}, {}},
    {"19.5:9 with a notch", {1560, 720}, {88, 0, 88, 40}},
    {"21:9 with a notch", {1680, 720}, {100, 0, 100, 40}},
};

TEST_F(ScenarioComfortTest, TheInGameDisplayKeepsToTheSafeAreaAtEveryShapeAndWhenTheWindowIsResizedInARun) {
    for (bool leftHanded : {false, true}) {
        Store([leftHanded] {
            PlayerPrefManager::isLeftHanded(leftHanded);
            // Large buttons and the colour-blind marks together make the display as full as these
            // settings allow.
            PlayerPrefManager::SetTouchButtonSize(TouchButtonSize::Large);
            PlayerPrefManager::isColourBlindMode(true);
        });
        // Booted once for each hand and not for each screen, so the shapes below change under a
        // run that is already going.
        ASSERT_TRUE(Reboot());
        // Landing comes first and the hurt is skipped if it fails. The health then stays low for
        // the screens that follow.
        ASSERT_TRUE(Landed() && HurtDownTo(1)) << "the low-health mark shows too";
        for (const Screen& s : kScreens) {  // one run, the window changing shape under it
            SCOPED_TRACE(std::string(s.name) + (leftHanded ? " left-handed" : ""));
            // Size and insets change together, before the frame that lets the display respond to
            // them.
            engine::UIScreen::size = s.size;
            engine::UIScreen::safeArea = s.insets;
            // As a drawn frame does it: the view takes the window's new shape.
            CameraController::instance->camera()->SetScreenSize(static_cast<int>(s.size.x),
                                                                static_cast<int>(s.size.y));
            Frame();
            // Compared with an empty list and not by a count, so a failure prints the names of the
            // parts that reach outside.
            EXPECT_EQ(OutsideSafeArea(hud().gameObject()), std::vector<std::string>{});
            const engine::Rect safe = engine::UIScreen::safeRect();
            EXPECT_TRUE(safe.Contains(Middle(RectOf(hud().btPause.get()))));
            // Checked for the left hand, where the buttons take the left half of the screen, by
            // asking that the hero be to the right of their right edges.
            if (leftHanded) {
                Frame(120);  // the view eases onto the hero's new place
                const float heroX =
                    CameraController::instance->camera()->WorldToScreenPoint(heroPosition()).x;
                for (const engine::Component* b :
                     {hud().btBaseAttack.get(), hud().btSkill1.get(), hud().btSkill2.get()})
                    EXPECT_GT(heroX, RectOf(b).x + RectOf(b).w) << "the hero runs clear of the buttons";
            }
        }
    }
}

TEST_F(ScenarioComfortTest, TheMenuKeepsEveryControlInTheSafeAreaAtEveryShape) {
    Store([] { PlayerPrefManager::SetPlayerRatedGame(); });  // no rating prompt on a later arrival
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        // Set before the boot, unlike in the run above, so the menu starts in this shape.
        engine::UIScreen::size = s.size;
        engine::UIScreen::safeArea = s.insets;
        ASSERT_TRUE(ToMainPanel());
        // Goes over all canvases but counts controls alone, so a background may fill the screen
        // beyond the safe area.
        for (engine::UICanvas* canvas : engine::UICanvas::Sorted())
            EXPECT_EQ(OutsideSafeArea(canvas->gameObject(), true), std::vector<std::string>{})
                << "every control of the main panel is in reach";
        ASSERT_TRUE(OpenSettingsFromMainPanel());
        // Measured from the settings page down, after its panel has settled.
        engine::GameObject* page = engine::World::Get().FindObjectOfType<GameScripts::PanelSetting>()->gameObject();
        EXPECT_EQ(OutsideSafeArea(page, true), std::vector<std::string>{}) << "and of the settings page";
        // The next pass boots the menu again, so this launch is ended inside the loop. `page`
        // belongs to it and must not be used after this line.
        Shutdown();
        game::GameBoot::ResetProcess();
    }
}

}  // namespace
