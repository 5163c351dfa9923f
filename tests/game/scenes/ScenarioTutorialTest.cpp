// The first-launch tutorial through the real game: a fresh install led with taps only from the first screen through
// the lessons of the meadow and the menu's shop and upgrade steps into a normal run; a relaunch at each stored step;
// the lessons' rules; and the traps of a pointer that blocks what it should not, a lifted skill left waiting for
// mana, and a lifted control that acts twice.
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "game/session/InterfaceControls.h"
#include "game/ui/ingame/PanelGamePlayTutorial.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PanelMainMenu.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PanelShop.h"
#include "game/ui/menu/PanelStartGameShop.h"
#include "game/ui/menu/PopupController.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::PanelGamePlayTutorial;
using GameScripts::PanelOverlayTutorial;
using GameScripts::PlayerPrefManager;
using GameScripts::TutorialStep;
using Lesson = GameScripts::PanelGamePlayTutorial::TutorialStep;

namespace {

// The meadow's build index, used both to boot straight into it and to check that the game has
// arrived there.
constexpr int kTutorialStage = game::SceneIndex::TutorialStage;

// Leads a player through the tutorial by pressing whatever control the pointer lifts, and checks
// the pointer, the lesson and the stored step after each press. Tests begin either at the menu,
// with a fresh store and TapPastTheFirstScreen, or in the meadow with BootLessons; JumpLessons
// then brings them to the first lesson that lifts a control. The lesson belongs to the meadow's
// panel, while the tutorial step belongs to the game manager and is also kept in the player's
// preferences. That stored value is what carries over to the next launch.
class ScenarioTutorialTest : public ScenarioTest {
protected:
    // Puts the name straight into a JSON script, so Press("btFight") plays a press of btFight and
    // then two frames for the click to take effect. A name with a quote in it would break the
    // script.
    void Press(const std::string& control) { Play(R"({"steps": [{"press": ")" + control + R"("}, {"run": 2}]})"); }
    // Waits until the panel has settled, not just appeared. The default of 600 frames is ten
    // seconds of play.
    bool Until(const std::string& panel, int maxFrames = 600) {
        return RunUntil([&] { return GameScripts::UIPanel::FindSettled(panel) != nullptr; }, maxFrames);
    }
    // The name of the control the tutorial's pointer lifts now, empty when it shows nothing.
    static std::string Pointed() {
        PanelOverlayTutorial* overlay = PanelOverlayTutorial::Showing();
        return overlay && overlay->currentTutFollow() ? overlay->currentTutFollow()->gameObject()->name() : "";
    }
    // A tap on the lifted control, as a player follows the pointer.
    void PressPointed() {
        // The name is read before the press, as the press usually moves the pointer on. The
        // overlay's path in front picks the lifted control where another has the same name, such
        // as the two btFight buttons.
        const std::string name = Pointed();
        ASSERT_FALSE(name.empty()) << "the pointer shows a control";
        Press("PanelOverlayTutorial/" + name);
    }
    static PanelGamePlayTutorial* Lessons() { return engine::World::Get().FindObjectOfType<PanelGamePlayTutorial>(); }
    // Completed is also the answer when there is no lesson panel in the world, as in the menu.
    static Lesson CurrentLesson() { return Lessons() ? Lessons()->currentTutStep() : Lesson::Completed; }
    // The step the running game is at. StoredStep below reads the saved one, and the tests check
    // both because only the saved one outlives a launch.
    static TutorialStep Step() { return GameScripts::GameManager::CurrentTutorialStep(); }
    static int StoredStep() { return PlayerPrefManager::GetTutorialStep(); }
    static int ActiveScene() {
        // Gives -1 when no scene is active, so waiting for a scene index just goes on through that
        // time.
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->buildIndex() : -1;
    }
    // Toasts on screen that read `text`.
    static int Toasts(const std::string& text) {
        // Looks at every text in the world but counts only those under the popup controller, so
        // the same words elsewhere are left out. Without a controller the count is 0.
        std::vector<engine::Text*> texts;
        engine::World::Get().FindObjectsOfType(texts);
        auto* popups = GameScripts::PopupController::instance.get();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](engine::Text* t) {
            return t->text == text && popups && t->gameObject()->GetComponentInParent<GameScripts::PopupController>();
        }));
    }
    // The first screen as a new player meets it: the day's login bonus closed and the consent accepted, by taps.
    void TapPastTheFirstScreen() {
        // The consent and the login bonus are closed only if they appear; the bonus is given 120
        // frames to do so.
        if (GameScripts::UIPanel::FindSettled("Consent")) Press("btAcceptPrivacy");
        if (Until("PanelDailyLoginBonus", 120)) Press("PanelDailyLoginBonus/btExit");
        // Touch to play is pressed only once no popup is showing, so nothing lies over it.
        ASSERT_TRUE(RunUntil([] { return !GameScripts::PopupController::isShowing(); }, 120));
        EXPECT_EQ(Pointed(), "") << "nothing is pointed at over the first screen";
        Press("btTouchToPlay");
        ASSERT_TRUE(Until("PanelMainMenu")) << "touch to play is not blocked";
    }
    // The two jump lessons by taps in the middle of the screen: a jump, then one in the air.
    void JumpLessons() {
        ASSERT_EQ(CurrentLesson(), Lesson::Jump);
        Tap();
        ASSERT_TRUE(RunUntil([] { return CurrentLesson() == Lesson::DoubleJump; }, 60));
        // Twelve frames bring the hero into the air, where the second tap is a double jump.
        Frame(12);
        Tap();
        ASSERT_TRUE(RunUntil([] { return CurrentLesson() == Lesson::NormalAttack; }, 60));
    }
    // The meadow booted straight into its lessons (the tutorial's game-play step for this process).
    void BootLessons() {
        ASSERT_TRUE(Boot({"--ads=unavailable"}, kTutorialStage));
        // The panel has to exist and be enabled, because CurrentLesson alone would answer even
        // without it.
        ASSERT_TRUE(RunUntil([] { return Lessons() && Lessons()->enabled(); }, 10));
        Seconds(1);  // the hero drops in first
        ASSERT_TRUE(Landed());
    }
    static engine::Rect RectOf(const engine::Handle<engine::Button>& button) {
        // Lifting a control or putting it back changes its parent, so all canvases are laid out
        // again before its rectangle is read.
        for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
        return button->GetComponent<engine::RectTransform>()->rect();
    }
};

TEST_F(ScenarioTutorialTest, AFreshInstallIsLedWithTapsOnlyFromTheFirstLaunchThroughTheTutorialIntoANormalRun) {
    // Set before SettleMenu, which does the launch.
    freshInstall = true;
    ASSERT_TRUE(SettleMenu());
    EXPECT_EQ(Step(), TutorialStep::ClickFight) << "a fresh store starts at the tutorial";
    TapPastTheFirstScreen();
    EXPECT_EQ(Pointed(), "btFight");
    PressPointed();
    ASSERT_TRUE(Until("PanelStartGameShop"));
    // The shop has two tutorial controls, and the pointer goes from the free item to Fight without
    // leaving the panel.
    EXPECT_EQ(Pointed(), "tgShield") << "the first bonus item";
    PressPointed();
    EXPECT_EQ(Pointed(), "btFight") << "then the shop's Fight";
    PressPointed();
    // The step is stored as soon as Fight is pressed, before the meadow has loaded.
    EXPECT_EQ(StoredStep(), static_cast<int>(TutorialStep::GamePlay));
    ASSERT_TRUE(Until("LoadingStory"));
    Press("LoadingStory/btSkip");
    // Waits for the scene and its lesson panel together, since the scene may be active before the
    // panel is enabled.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kTutorialStage && Lessons() && Lessons()->enabled(); }, 600))
        << "the tutorial's run is in the meadow";
    ASSERT_TRUE(RunUntil([] { return hero() && hero()->gameObject()->activeInHierarchy(); }, 300));
    ASSERT_TRUE(Landed());
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0) << "the tutorial's item is free";

    JumpLessons();
    // The pairs are in the order the lessons come. Each turn checks that the lesson is current and
    // its control is lifted before pressing it, and that press has to bring the lesson of the next
    // turn.
    for (const auto& [lesson, control] : {std::pair{Lesson::NormalAttack, "BaseAttack"}, {Lesson::Skill1, "Skill1"},
                                          {Lesson::Skill2, "Skill2"}, {Lesson::BonusShield, "BonusShield"}}) {
        ASSERT_EQ(CurrentLesson(), lesson);
        EXPECT_EQ(Pointed(), control);
        PressPointed();
    }
    EXPECT_EQ(CurrentLesson(), Lesson::Completed);
    EXPECT_TRUE(status().shieldTimeLeft() > 0) << "the shield lesson gives the shield";
    // Stored while the hero is still in the meadow, so leaving the game now would not bring the
    // lessons back.
    EXPECT_EQ(StoredStep(), static_cast<int>(TutorialStep::OpenShop)) << "stored at once";
    EXPECT_EQ(Pointed(), "");

    // The hero still has to run to the portal, hence the long limit of 2400 frames, 40 seconds of
    // play.
    ASSERT_TRUE(Until("PanelMainMenu", 2400)) << "the meadow's portal leads to the menu";
    EXPECT_EQ(Pointed(), "btAddMoney");
    // Read before the press, because the gift has been added by the time the shop is open.
    const int coins = PlayerPrefManager::GetCoin();
    PressPointed();
    ASSERT_TRUE(Until("PanelShop"));
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins + GameScripts::PanelShop::kTutorialGift);
    EXPECT_EQ(StoredStep(), static_cast<int>(TutorialStep::UpgradeCharacter));
    EXPECT_EQ(Pointed(), "btBack");
    PressPointed();
    ASSERT_TRUE(Until("PanelMainMenu"));
    EXPECT_EQ(Pointed(), "btOpen");
    PressPointed();
    ASSERT_TRUE(Until("PanelUpgrade"));
    EXPECT_EQ(Pointed(), "btUpgradeBaseAttack");
    PressPointed();
    EXPECT_EQ(Pointed(), "btBack") << "the pointer moves on before the price is asked";
    // The offer comes only when the coins do not cover the upgrade, so both outcomes are accepted
    // here.
    if (Until("PanelPopupBuyCoin", 120)) Press("PanelPopupBuyCoin/btExit");  // short of coins: the offer is closed
    // The back button is pressed only after the offer has gone, as the popup would lie over it.
    ASSERT_TRUE(RunUntil([] { return !GameScripts::PopupController::isShowing(); }, 120));
    PressPointed();
    ASSERT_TRUE(RunUntil([] { return Step() == TutorialStep::Completed; }, 120));
    EXPECT_EQ(StoredStep(), static_cast<int>(TutorialStep::Completed));
    EXPECT_EQ(Pointed(), "");

    ASSERT_TRUE(Until("PanelMainMenu"));
    // The pointer lifts nothing any more, so from here the controls are pressed by their own
    // panels' paths.
    Press("PanelMainMenu/btFight");
    ASSERT_TRUE(Until("PanelStartGameShop"));
    EXPECT_EQ(Pointed(), "") << "a normal start-of-run shop";
    Press("PanelStartGameShop/btFight");
    ASSERT_TRUE(Until("LoadingStory"));
    Press("LoadingStory/btSkip");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::SceneIndex::FirstStage && level() &&
                                     level()->currentState() == GameScripts::LevelManager::LevelState::LevelRun; },
                         600))
        << "a normal run in the first stage";

    // Launches again on the same store, so the step found afterwards can only come from what was
    // saved.
    Shutdown();
    ASSERT_TRUE(SettleMenu()) << "a second launch";
    EXPECT_EQ(Step(), TutorialStep::Completed) << "starts at the stored step";
}

// A launch at each stored step: the introduction and the login panel come first, unblocked; the pointer waits for
// the main panel and shows that step's control.
TEST_F(ScenarioTutorialTest, ASecondLaunchStartsAtTheStoredStepWithItsPointerOnceTheMainPanelHasSettled) {
    // GamePlay points at Fight just as ClickFight does: a player who left before finishing the
    // lessons has to start that run again from the menu. Completed shows no pointer.
    const std::pair<TutorialStep, const char*> cases[] = {{TutorialStep::ClickFight, "btFight"},
                                                          {TutorialStep::GamePlay, "btFight"},
                                                          {TutorialStep::OpenShop, "btAddMoney"},
                                                          {TutorialStep::UpgradeCharacter, "btOpen"},
                                                          {TutorialStep::Completed, ""}};
    freshInstall = true;
    for (const auto& [step, control] : cases) {
        SCOPED_TRACE(control);
        // Written before the launch, because the game takes its step from the store when it
        // starts.
        Store([step] { PlayerPrefManager::SetTutorialStep(static_cast<int>(step)); });
        ASSERT_TRUE(SettleMenu());
        EXPECT_EQ(Step(), step);
        TapPastTheFirstScreen();
        EXPECT_EQ(Pointed(), control);
        Shutdown();
        // Clears what the process remembers, so the next turn meets the first screen again like a
        // real launch.
        game::GameBoot::ResetProcess();
    }
}

TEST_F(ScenarioTutorialTest, BackingOutOfTheTutorialsStartShopPointsAtTheMainPanelsFightAgain) {
    freshInstall = true;
    ASSERT_TRUE(SettleMenu());
    TapPastTheFirstScreen();
    PressPointed();
    ASSERT_TRUE(Until("PanelStartGameShop"));
    // Escape is held for one frame and then let go, which acts as the back key.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frame();
    EXPECT_FALSE(GameScripts::UIPanel::FindSettled("PanelStartGameShop"));
    EXPECT_EQ(Pointed(), "btFight");
    auto* main = dynamic_cast<GameScripts::PanelMainMenu*>(GameScripts::MainMenuUIController::instance->pnlMainMenu.get());
    // Both Fight buttons have the same name, so the objects themselves are compared to tell which
    // one is lifted.
    EXPECT_EQ(PanelOverlayTutorial::Showing()->currentTutFollow()->gameObject(), main->btFight->gameObject())
        << "the main panel's own Fight";
    // A lifted control hangs under the overlay, so finding the overlay on its parent would mean it
    // had not been put back.
    EXPECT_FALSE(main->pnlStartGameShop->btFight->transform().parent()->gameObject()->GetComponent<PanelOverlayTutorial>())
        << "the shop's Fight is back at home";
}

TEST_F(ScenarioTutorialTest, AJumpAndADoubleJumpInTheFirstLessonAdvanceOneLessonPerFrame) {
    BootLessons();
    std::vector<std::pair<long, Lesson>> seen;
    onFrame = [&] {
        // Adds an entry only when the lesson has changed since the last one, with the frame it was
        // first seen in.
        if (seen.empty() || seen.back().second != CurrentLesson()) seen.emplace_back(frames(), CurrentLesson());
    };
    Tap();
    Frame(12);
    Tap();  // the double jump as soon as the hero can
    ASSERT_TRUE(RunUntil([] { return CurrentLesson() == Lesson::NormalAttack; }, 60));
    // At least Jump, DoubleJump and NormalAttack; the indexes below count back from the end.
    ASSERT_GE(seen.size(), 3u);
    const size_t n = seen.size();
    // The hook adds at most one entry a frame, so if both lessons had passed within one frame
    // DoubleJump would be missing from this place.
    EXPECT_EQ(seen[n - 2].second, Lesson::DoubleJump);
    EXPECT_EQ(seen[n - 1].second, Lesson::NormalAttack);
    EXPECT_LT(seen[n - 2].first, seen[n - 1].first) << "never two lessons in one frame";
}

TEST_F(ScenarioTutorialTest, TheLessonsLiftTheDisplaysOwnControlsWhereTheyStandAndPointAtTheirEdges) {
    BootLessons();
    const auto& display = hud();
    // Measured before the control is lifted, while it still belongs to the display.
    const engine::Rect before = RectOf(display.btBaseAttack);
    JumpLessons();
    ASSERT_EQ(Pointed(), "BaseAttack");
    const engine::Rect lifted = RectOf(display.btBaseAttack);
    EXPECT_NEAR(lifted.x, before.x, 0.5f);
    EXPECT_NEAR(lifted.y, before.y, 0.5f);
    EXPECT_NEAR(lifted.w, before.w, 0.5f);
    EXPECT_NEAR(lifted.h, before.h, 0.5f);
    PanelOverlayTutorial* overlay = PanelOverlayTutorial::Showing();
    const engine::Rect pointer = overlay->animFollow->rect();
    EXPECT_NEAR(pointer.x + pointer.w / 2, lifted.x + lifted.w / 2, 0.5f) << "centred above it";
    // Y grows downwards here, so y + h is the pointer's lower end, and it may not reach below the
    // control's top edge.
    EXPECT_LE(pointer.y + pointer.h, lifted.y + 0.5f) << "its tip at the control's top edge, bobbing above it";
    // The bobbing may carry the tip up from the edge, but by no more than twice kBob.
    EXPECT_GE(pointer.y + pointer.h, lifted.y - PanelOverlayTutorial::kBob * 2);
    PressPointed();
    EXPECT_EQ(display.btBaseAttack->transform().parent(), &display.transform()) << "put back once its lesson is done";
    EXPECT_NEAR(RectOf(display.btBaseAttack).x, before.x, 0.5f);
}

TEST_F(ScenarioTutorialTest, OutOfTurnPressesActButAdvanceNothingAndTheShieldOutOfTurnDoesNothing) {
    BootLessons();
    JumpLessons();
    Button(2);  // skill 2 by its key or command during the base-attack lesson
    Frame(2);
    // Using the skill empties its mana, and the frames since then bring back only about 0.07 at 2
    // a second.
    EXPECT_LT(skills().skill2Mana(), 1) << "the skill is used";
    EXPECT_EQ(CurrentLesson(), Lesson::NormalAttack) << "but the lesson waits for its own control";
    // Calls the display's handler directly, because a touch on the shield would be caught by the
    // tutorial's layer.
    hud().OnClickShield();
    Frame(2);
    EXPECT_FALSE(status().shieldTimeLeft() > 0) << "no shield out of turn";
    EXPECT_EQ(CurrentLesson(), Lesson::NormalAttack);
}

TEST_F(ScenarioTutorialTest, TapsOnTheBlockingLayerBringOneReminderASecondAndNoJump) {
    BootLessons();
    JumpLessons();
    ASSERT_TRUE(Landed());
    // Looked up in the game's own texts, so the test does not depend on the wording.
    const std::string reminder = GameScripts::Texts::Get("tutorial.follow");
    // Three touches 10 frames apart take half a second in all, inside the one second that allows a
    // single reminder.
    for (int i = 0; i < 3; ++i) {
        Touch({100, 400});  // away from the lifted control
        Frame(10);
    }
    EXPECT_EQ(Toasts(reminder), 1) << "three taps within a second";
    // Still running, so none of the three taps became a jump.
    EXPECT_EQ(hero()->currentState(), GameScripts::PlayerState::Run) << "the layer keeps taps from the game";
    // With the 30 frames above this makes 70 since the first touch, more than a second. The first
    // toast is still on screen, so the next one brings the count to 2.
    Frame(40);
    Touch({100, 400});
    Frame(2);
    EXPECT_EQ(Toasts(reminder), 2) << "once the second is over";
}

// A skill spent before its lesson leaves no mana for it; its lifted button must still take the press.
TEST_F(ScenarioTutorialTest, ASkillUsedBeforeItsLessonLeavesItsLiftedButtonReady) {
    BootLessons();
    // Used during the jump lesson, when no control is lifted and the skills can still be pressed
    // freely.
    Button(1);
    Button(2);
    Frame(2);
    // Confirms the situation the test is about: skill 1 really is short of the mana it costs.
    ASSERT_LT(skills().skill1Mana(), 100);
    JumpLessons();
    PressPointed();  // the base attack
    ASSERT_EQ(CurrentLesson(), Lesson::Skill1);
    // Two frames let the display update its buttons, which by mana alone would make this one
    // unusable.
    Frame(2);
    EXPECT_TRUE(hud().btSkill1->IsInteractable());
    PressPointed();
    ASSERT_EQ(CurrentLesson(), Lesson::Skill2);
    Frame(2);
    EXPECT_TRUE(hud().btSkill2->IsInteractable());
    PressPointed();
    EXPECT_EQ(CurrentLesson(), Lesson::BonusShield);
}

// The display's wiring fires a lifted control's action; the lesson only listens, so one press is one action.
TEST_F(ScenarioTutorialTest, ALiftedControlActsOncePerPress) {
    BootLessons();
    JumpLessons();
    // Static, because the commands below are plain function pointers, made by the + before each
    // lambda, and such lambdas cannot capture a local.
    static int presses[3];
    // Static counts outlive the test body, so they are set back in case the test runs more than
    // once in a process.
    presses[0] = presses[1] = presses[2] = 0;
    using GameScripts::InputController;
    // A counter is added behind each command's existing entries, so the real actions still run.
    InputController::bt0.emplace_back(+[] { ++presses[0]; });
    InputController::bt1.emplace_back(+[] { ++presses[1]; });
    InputController::bt2.emplace_back(+[] { ++presses[2]; });
    // The base attack, skill 1 and skill 2 in turn, as each press moves the pointer to the next
    // control.
    for (int i = 0; i < 3; ++i) PressPointed();
    // Takes off just the counter at the end of each list. The lists are static and would otherwise
    // keep it for the tests that follow.
    for (auto* commands : {&InputController::bt0, &InputController::bt1, &InputController::bt2}) commands->pop_back();
    EXPECT_EQ(presses[0], 1);
    EXPECT_EQ(presses[1], 1);
    EXPECT_EQ(presses[2], 1);
    EXPECT_EQ(CurrentLesson(), Lesson::BonusShield);
    // The fourth press is the shield, which gives its effect without any of the three commands
    // counted above.
    PressPointed();
    EXPECT_GT(status().shieldTimeLeft(), 0);
    EXPECT_FALSE(hud().btShield->gameObject()->activeSelf()) << "the shield is offered once";
}

}  // namespace
