// The menu through the real game: from the first screen into a run, heroes, the shop, the start-of-run shop, Back
// on every screen, and the traps of paying twice or with a stale balance.
#include "game/progress/PlayerPrefManager.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/audio/AudioController.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PanelDefaultPopup.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PanelSetting.h"
#include "game/ui/menu/PanelStartGameShop.h"
#include "game/ui/menu/PopupController.h"
#include "game/session/InterfaceControls.h"
#include "game/scenes/ZoneLoader.h"
#include "game/ui/menu/LoadingStory.h"
#include "game/services/Vibration.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::PlayerPrefManager;
using GameScripts::PlayerName;

namespace {

// Drives the menu by control and panel names. Press and Back act and let frames pass, Until waits
// for a panel to settle, and Showing, Control and Message read the present state without waiting.
// A control name may carry its panel, as in PanelMainMenu/btFight, because two panels have a
// btFight.
class ScenarioMenuTest : public ScenarioTest {
protected:
    // Taps the named control through a script and lets two frames pass.
    void Press(const std::string& control) { Play(R"({"steps": [{"press": ")" + control + R"("}, {"run": 2}]})"); }
    // Two taps on the same spot in a row, the second while the first is being answered (the control may be gone or
    // no longer take presses by then: the tap lands all the same).
    void DoubleTap(const std::string& control) {
        // The point is looked up once, before the first tap, so the second tap does not depend on
        // the control still being found. A failed assertion here leaves only this helper, and the
        // calling test goes on.
        auto at = game::InterfaceControls::PressPoint(control);
        ASSERT_TRUE(at) << control;
        for (int i = 0; i < 2; ++i) {
            Touch(*at);
            Frame(2);
        }
    }
    // Waits until the panel has settled on screen.
    bool Until(const std::string& panel, int maxFrames = 400) {
        // Gives up after maxFrames and returns false, so callers assert on it before touching the
        // panel's controls.
        return RunUntil([&] { return GameScripts::UIPanel::FindSettled(panel) != nullptr; }, maxFrames);
    }
    // True for a panel that is merely listed as showing, settled or not, which makes it the right
    // check for a screen that should be gone.
    static bool Showing(const std::string& panel) {
        for (auto& name : GameScripts::UIPanel::ShowingNames())
            if (name == panel) return true;
        return false;
    }
    // From the first screen to the settled main panel.
    bool ToMainPanel() {
        // Boots without extra arguments; a test that needs a flag calls BootMenu itself and
        // repeats these steps.
        if (!BootMenu()) return false;
        Press("btTouchToPlay");
        return Until("PanelMainMenu");
    }
    // Down and up fall in separate frames, so the game sees a full press and the next Back counts
    // as a new one.
    void Back() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Frame();
    }
    static engine::Selectable* Control(const std::string& name) { return game::InterfaceControls::Find(name); }
    // Empty when the default popup is not showing, so a leftover text from an earlier message
    // cannot satisfy a check. Needs the popup controller to exist, that is, a booted menu.
    static std::string Message() {
        auto& c = *GameScripts::PopupController::instance;
        return c.defaultPopup->isShowing() ? c.defaultPopup->txtContent->text : "";
    }
};

TEST_F(ScenarioMenuTest, TheGameStartsInTheMenuAndTapsAloneLeadIntoARun) {
    ASSERT_TRUE(BootThroughMenu()) << "the start-of-run shop's Fight started the run";
    EXPECT_EQ(Count(GameState::GameStart), 1);
    EXPECT_EQ(GameScripts::GameManager::CurrentPlayingCharacter(), PlayerName::Raven);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0) << "no item ticked: the run is free";
}

TEST_F(ScenarioMenuTest, ALockedHeroIsUnlockedForCoinsAndThenPlaysAndAnUpgradeShortOfCoinsOffersGems) {
    Store([] { PlayerPrefManager::SetCoin(6000); });
    ASSERT_TRUE(ToMainPanel());
    ASSERT_TRUE(Control("btFight")->IsInteractable());
    Press("tgHeroEdger");
    EXPECT_FALSE(Control("PanelMainMenu/btFight")) << "a locked hero cannot be sent into a run";
    // Looking at a locked hero does not change the remembered choice, which stays on the last
    // unlocked one.
    EXPECT_EQ(PlayerPrefManager::GetLastUnlockedChoosedPlayer(), PlayerName::Raven);
    Press("btUnlockEdger");
    ASSERT_TRUE(Until("PanelUpgrade"));
    DoubleTap("btUnlockByCoin");  // pays once
    // 6000 less one unlock price of 5000.
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 1000);
    EXPECT_TRUE(PlayerPrefManager::CheckUnlockedPlayer(PlayerName::Edger));

    // Health costs 3000 at 9: the popup offers the 2000 missing coins for 100 gems, and without gems says so.
    ASSERT_EQ(PlayerPrefManager::GetCurrentHealth(PlayerName::Edger), 9);
    Press("btUpgradeHealth");
    ASSERT_TRUE(Until("PanelPopupBuyCoin", 90));
    EXPECT_EQ(GameScripts::PopupController::instance->buyCoinPopup->coinWantBuy(), 2000);
    EXPECT_EQ(GameScripts::PopupController::instance->buyCoinPopup->gemNeedPay(), 100);
    Press("btBuyCoin");
    ASSERT_TRUE(Until("PanelDefaultPopup", 120));
    EXPECT_EQ(Message(), "You have not enough gems !");
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 1000) << "nothing bought";
    Back();  // closes the message
    // A closing popup still counts as showing for a moment, so time has to pass before the check.
    Seconds(1.2f);
    EXPECT_FALSE(GameScripts::PopupController::isShowing());

    // With the gems the deficit is paid, and the upgrade is bought with the next press.
    PlayerPrefManager::SetGem(120);
    Press("btUpgradeHealth");
    ASSERT_TRUE(Until("PanelPopupBuyCoin", 90));
    Press("btBuyCoin");
    Seconds(0.7f);
    // 120 gems less 100 leave 20, and 1000 coins plus the missing 2000 make 3000, exactly the
    // price of the upgrade. That is why the later press ends at 0 coins.
    EXPECT_EQ(PlayerPrefManager::GetGem(), 20);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 3000);
    EXPECT_EQ(PlayerPrefManager::GetCurrentHealth(PlayerName::Edger), 9) << "buying coins buys no upgrade";
    // With the 0.7 s above this makes 1.2 s, the time the tests give a popup to go away before the
    // next press.
    Seconds(0.5f);
    Press("btUpgradeHealth");
    EXPECT_EQ(PlayerPrefManager::GetCurrentHealth(PlayerName::Edger), 10);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0);

    Back();  // the hero panel closes
    ASSERT_TRUE(Until("PanelMainMenu", 120));
    // Now that he is unlocked, the hero picked earlier has become the remembered choice, and the
    // run below must start with him.
    EXPECT_EQ(PlayerPrefManager::GetLastUnlockedChoosedPlayer(), PlayerName::Edger);
    Play(R"({"steps": [{"press": "PanelMainMenu/btFight"}, {"until": "PanelStartGameShop", "maxFrames": 60},
                       {"press": "PanelStartGameShop/btFight"}, {"until": "GameStart", "maxFrames": 600}]})");
    ASSERT_TRUE(hero());
    EXPECT_EQ(GameScripts::GameManager::CurrentPlayingCharacter(), PlayerName::Edger);
}

TEST_F(ScenarioMenuTest, AHeroStillInDevelopmentIsNeitherSoldNorPlayable) {
    Store([] { PlayerPrefManager::SetGem(500); });
    ASSERT_TRUE(ToMainPanel());
    // Set before the hero is picked, so the panel meets him already in development. The last line
    // puts the same library entry back, because later callers of Get share it.
    GameScripts::HeroSkillLibrary::Get(PlayerName::Kenshin)->isDeveloping = true;
    Press("tgHeroKenshin");
    EXPECT_FALSE(Control("btUnlockKenshin"));
    EXPECT_FALSE(Control("PanelMainMenu/btFight"));
    Press("btOpen");
    ASSERT_TRUE(Until("PanelUpgrade"));
    EXPECT_FALSE(Control("btUnlockByGem")) << "the coming-soon page sells nothing";
    EXPECT_EQ(PlayerPrefManager::GetGem(), 500);
    EXPECT_FALSE(PlayerPrefManager::CheckUnlockedPlayer(PlayerName::Kenshin));
    GameScripts::HeroSkillLibrary::Get(PlayerName::Kenshin)->isDeveloping = false;
}

TEST_F(ScenarioMenuTest, TheShopExchangesGemsAtTheBalanceOfTheYesAndOnceOnly) {
    Store([] { PlayerPrefManager::SetGem(15); });
    ASSERT_TRUE(ToMainPanel());
    Press("btAddMoney");
    ASSERT_TRUE(Until("PanelShop", 120));
    Press("btExCoin0");  // 10 gems for 250 coins
    ASSERT_TRUE(Until("PanelDefaultPopup", 120));
    PlayerPrefManager::SetGem(8);  // spent elsewhere while the question was open
    Press("btYes");
    // The question and the refusal both appear in the default popup. The wait lets the first give
    // way to the second before the message is read.
    Seconds(1.2f);
    EXPECT_EQ(PlayerPrefManager::GetGem(), 8) << "the balance at the Yes is too low: nothing is taken";
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0);
    EXPECT_EQ(Message(), "You need buy more gem !");
    Back();
    Seconds(1.2f);

    // 25 gems would cover two exchanges. A second payment would leave 5 gems and 500 coins, so 15
    // and 250 prove that the second tap bought nothing.
    PlayerPrefManager::SetGem(25);
    Press("btExCoin0");
    ASSERT_TRUE(Until("PanelDefaultPopup", 120));
    DoubleTap("btYes");
    Seconds(1.2f);
    EXPECT_EQ(PlayerPrefManager::GetGem(), 15);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 250) << "paid once";

    // With 15 gems left the refusal comes straight away, without a question first.
    Press("btExCoin1");  // 50 gems: more than there are
    ASSERT_TRUE(Until("PanelDefaultPopup", 120));
    EXPECT_EQ(Message(), "You need buy more gem !");
    Back();
    Seconds(1.2f);
    Back();  // the shop closes
    ASSERT_TRUE(Until("PanelMainMenu", 120));
    EXPECT_FALSE(Showing("PanelShop"));
}

TEST_F(ScenarioMenuTest, TheShopsFreeGemsComeOnlyWithAWatchedVideo) {
    // The flag makes the video close before its end, the case in which no gems may be given.
    ASSERT_TRUE(BootMenu({"--ads=close-early"}));
    Press("btTouchToPlay");
    ASSERT_TRUE(Until("PanelMainMenu"));
    Seconds(2);  // the advert loads
    Press("btAddMoney");
    ASSERT_TRUE(Until("PanelShop", 120));
    Press("tgTabFreeGems");
    Press("btWatchAds");
    // The long limit covers the video itself, as the popup appears only after it has closed.
    ASSERT_TRUE(Until("PanelDefaultPopup", 300));
    EXPECT_EQ(Message(), "Please wait video end !");
    EXPECT_EQ(PlayerPrefManager::GetGem(), 0);
}

TEST_F(ScenarioMenuTest, StartItemsArePaidAndGivenAndAShortfallOffersTheDeficitForGems) {
    // Two items at 500 cost 1000, so 700 coins leave the deficit of 300 that the popup must offer.
    Store([] { PlayerPrefManager::SetCoin(700); });
    ASSERT_TRUE(ToMainPanel());
    Press("PanelMainMenu/btFight");
    ASSERT_TRUE(Until("PanelStartGameShop", 60));
    EXPECT_TRUE(Control("tgSkipZone1")) << "the second stage exists: the zone skip is sold";
    Press("tgShield");
    Press("tgMagnet");
    Press("PanelStartGameShop/btFight");
    ASSERT_TRUE(Until("PanelPopupBuyCoin", 90));
    EXPECT_EQ(GameScripts::PopupController::instance->buyCoinPopup->coinWantBuy(), 300);
    EXPECT_FALSE(GameScripts::GameController::instance) << "no run until the coins are there";
    Back();
    Seconds(1);
    // 1200 covers the two items once and leaves 200. The ticks on shield and magnet are not
    // pressed again: they must survive the closed popup.
    PlayerPrefManager::SetCoin(1200);
    DoubleTap("PanelStartGameShop/btFight");
    Play(R"({"steps": [{"until": "GameStart", "maxFrames": 600}]})");
    ASSERT_TRUE(hero());
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 200) << "two items at 500, paid once";
    EXPECT_TRUE(PlayerPrefManager::GetLastBonusItemChoosed(GameScripts::StartBonusItemType::Shield));
    EXPECT_TRUE(PlayerPrefManager::GetLastBonusItemChoosed(GameScripts::StartBonusItemType::Magnet));
    EXPECT_TRUE(hud().btShield->gameObject()->activeSelf()) << "the run offers the bought shield";
    EXPECT_TRUE(hud().btMagnet->gameObject()->activeSelf());
    // The health item was not ticked, so its button stays hidden. This shows that the buttons
    // follow the purchase and are not simply all on.
    EXPECT_FALSE(hud().btHP->gameObject()->activeSelf());
}

TEST_F(ScenarioMenuTest, TheCoinVideoComesBackFiveMinutesAfterItWasWatched) {
    ASSERT_TRUE(ToMainPanel());
    Seconds(2);  // the advert loads
    Press("PanelMainMenu/btFight");
    ASSERT_TRUE(Until("PanelStartGameShop", 60));
    Press("btWatchAdsGetCoin");
    ASSERT_TRUE(RunUntil([] { return PlayerPrefManager::GetCoin() == 500; }, 900)) << "a watched video pays";
    EXPECT_FALSE(Control("btWatchAdsGetCoin"));
    Press("PanelStartGameShop/btBack");
    // The clock jumps 200 s here and 110 s further down. The first stays below the 300 s of five
    // minutes, the two together make 310 s and pass it. The shop panel is left before each jump
    // and opened again after it.
    Play(R"({"steps": [{"clock": 200}, {"run": 2}]})");
    Press("PanelMainMenu/btFight");
    EXPECT_FALSE(Control("btWatchAdsGetCoin")) << "not within five minutes";
    Press("PanelStartGameShop/btBack");
    Play(R"({"steps": [{"clock": 110}, {"run": 2}]})");
    Press("PanelMainMenu/btFight");
    EXPECT_TRUE(Control("btWatchAdsGetCoin")) << "five minutes on";
}

TEST_F(ScenarioMenuTest, BackLeavesEveryScreenAndPopupAndOnTheMainPanelAsksToQuit) {
    Store([] { PlayerPrefManager::SetPlayerRatedGame(); });  // no rating prompt on the way
    ASSERT_TRUE(ToMainPanel());
    // Held across all the cases, which is fine as long as none of them starts a run and leaves the
    // menu scene.
    auto& menu = *GameScripts::MainMenuUIController::instance;
    struct Case {
        const char* open;    // the tap that opens the screen (after the side menu for the top area)
        const char* screen;  // the panel that settles
        bool sideMenu;
    };
    // Settings and credits both settle as PanelTopMenu and are reached through the side menu, so
    // that has to be opened first. Each case must end on the settled main panel, since the next
    // one starts from there.
    const Case cases[] = {{"btSetting", "PanelTopMenu", true},
                          {"btCredit", "PanelTopMenu", true},
                          {"btAddMoney", "PanelShop", false},
                          {"btOpen", "PanelUpgrade", false},
                          {"PanelMainMenu/btFight", "PanelStartGameShop", false}};
    for (const Case& c : cases) {
        if (c.sideMenu) Press("tgMenu");
        Press(c.open);
        ASSERT_TRUE(Until(c.screen, 120)) << c.open;
        Back();
        ASSERT_TRUE(Until("PanelMainMenu", 300)) << c.screen;
        EXPECT_FALSE(Showing(c.screen)) << c.screen;
        EXPECT_TRUE(menu.isMainMenuShowing);
    }
    Back();
    ASSERT_TRUE(Until("PanelDefaultPopup", 120));
    EXPECT_EQ(Message(), "Did you want quit game ?");
    // Back on the question answers it with No, so the popup closes and no quit is requested.
    Back();  // No
    Seconds(1.2f);
    EXPECT_FALSE(GameScripts::PopupController::isShowing());
    EXPECT_FALSE(engine::Application::quitRequested);
}

TEST_F(ScenarioMenuTest, TheRatingPromptComesOnTheThirdArrivalAndNotOnceRated) {
    // The stored count of 3 is what brings the prompt on this arrival, and the arrival itself
    // raises it to 4.
    Store([] { PlayerPrefManager::SetShowMainMenuCount(3); });
    ASSERT_TRUE(ToMainPanel());
    ASSERT_TRUE(Until("PanelPopupRateGame", 120));
    EXPECT_EQ(PlayerPrefManager::GetShowMainMenuCount(), 4);
    Back();
    Seconds(1.2f);
    EXPECT_FALSE(GameScripts::PopupController::isShowing());
}

TEST_F(ScenarioMenuTest, TheVolumeIsAppliedWhileTheSliderMovesAndStoredWhenItIsLetGo) {
    ASSERT_TRUE(ToMainPanel());
    Press("tgMenu");
    Press("btSetting");
    ASSERT_TRUE(Until("PanelTopMenu", 120));
    engine::Selectable* slider = Control("sldMusic");
    ASSERT_TRUE(slider);
    // The touch points are computed from the slider's rectangle, so the layout is brought up to
    // date first.
    for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
    const engine::Rect r = slider->GetComponent<engine::RectTransform>()->rect();
    // The drag runs from 90% to 25% of the slider's width, which is why a volume of 0.25 is
    // expected, with 0.02 to spare. Begin, move and end use the same finger, so they form one
    // drag.
    const engine::Vec2 start{r.x + r.w * 0.9f, r.y + r.h / 2}, end{r.x + r.w * 0.25f, r.y + r.h / 2};
    engine::Input::InjectTouchBegin(kTapFinger, start);
    Frame();
    engine::Input::InjectTouchMove(kTapFinger, end);
    Frame();
    EXPECT_NEAR(game::AudioController::musicBGVolume(), 0.25f, 0.02f) << "applied at once";
    // Asks for the key itself, since a volume read back would not tell whether anything had been
    // written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("musicVolume")) << "not stored while the finger is down";
    engine::Input::InjectTouchEnd(kTapFinger, end);
    Frame(2);
    EXPECT_NEAR(PlayerPrefManager::GetMusicVolume(), 0.25f, 0.02f) << "stored when let go";
    // Checked first, so the press below is known to switch vibration off and not on.
    EXPECT_TRUE(GameScripts::Vibration::isEnable);
    Press("tgVibration");
    EXPECT_FALSE(PlayerPrefManager::isVibrateEnable());
    EXPECT_FALSE(GameScripts::Vibration::isEnable) << "the switch stops every buzz at once";
}

}  // namespace

namespace {

using GameScripts::LoadingStory;

// Builds on the menu fixture for its taps and panel waits, though two of the tests launch straight
// into the entry scene and never see the menu.
class ScenarioStoryTest : public ScenarioMenuTest {
protected:
    // Searches the world on each call and gives null once the story is gone, so the result should
    // not be kept across frames.
    static LoadingStory* story() { return engine::World::Get().FindObjectOfType<LoadingStory>(); }
};

TEST_F(ScenarioStoryTest, ThePagesTurnOnTheirOwnAndTheZoneComesInAfterTheLast) {
    ASSERT_TRUE(Launch({}, game::SceneIndex::RunEntry));
    Frame();
    ASSERT_TRUE(story());
    EXPECT_EQ(story()->page(), 1);
    // Without a tap, page 2 is up at 3.5 s and page 3 at 6 s.
    Seconds(3.5f);
    EXPECT_EQ(story()->page(), 2);
    Seconds(2.5f);
    EXPECT_EQ(story()->page(), 3);
    EXPECT_EQ(Count(GameState::GameStart), 0) << "the zone waits for the story";
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 240)) << "and comes in after the last fade";
    EXPECT_FALSE(story()) << "the story left with the entry scene";
}

TEST_F(ScenarioStoryTest, ThreeNextsLetTheZoneInAtOnce) {
    ASSERT_TRUE(Launch({}, game::SceneIndex::RunEntry));
    Frame(2);
    // The first two presses each turn one page; the third, on the last page, ends the story.
    Press("btNext");
    EXPECT_EQ(story()->page(), 2);
    Press("btNext");
    EXPECT_EQ(story()->page(), 3);
    Press("btNext");
    ASSERT_TRUE(RunUntil([this] { return Count(GameState::GameStart) == 1; }, 60)) << "the zone comes in at once";
    // 120 frames are 2 s, while the pages on their own are still on the third at 6 s, so the zone
    // cannot have waited for the timers.
    EXPECT_LT(frames(), 120);
}

TEST_F(ScenarioStoryTest, TheZoneSkipStartsTheRunInTheSecondZoneOnceAndIsUsedUp) {
    // Exactly the price of the zone skip, so the balance ends at 0.
    Store([] { PlayerPrefManager::SetCoin(500); });
    ASSERT_TRUE(ToMainPanel());
    Press("PanelMainMenu/btFight");
    ASSERT_TRUE(Until("PanelStartGameShop", 60));
    Press("tgSkipZone1");
    // The story is skipped by its own button, and the script waits for ComeInPortal, the state in
    // which this run is examined.
    Play(R"({"steps": [{"press": "PanelStartGameShop/btFight"}, {"until": "LoadingStory", "maxFrames": 120},
                       {"press": "LoadingStory/btSkip"}, {"until": "ComeInPortal", "maxFrames": 600}]})");
    ASSERT_TRUE(GameScripts::GameController::instance);
    // Levels count from 0, so 1 is the second zone.
    EXPECT_EQ(run().level, 1) << "the run starts in the second zone";
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0);
    EXPECT_FALSE(GameScripts::GameManager::instance->bonusItem.isSkipZone1) << "used up";
    // Asks for the zone choice directly instead of starting another run; with the skip cleared it
    // must give the first stage.
    EXPECT_EQ(game::ZoneLoader::ChooseZone(), game::SceneIndex::FirstStage) << "the next run starts in the first";
}

}  // namespace
