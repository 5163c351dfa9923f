// A death through the real game: the rebirth offer with its countdown, prices and three ways to pay, and the
// game over with its summary, coins, chest and hero trial.
#include <cmath>

#include "engine/platform/Adverts.h"
#include "game/core/Texts.h"
#include "game/run/GameConstant.h"
#include "game/session/InterfaceControls.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/ingame/ChestTable.h"
#include "game/ui/ingame/PanelTryCharacter.h"
#include "game/ui/menu/PanelDefaultPopup.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PopupController.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::GameConstant;
using GameScripts::PlayerPrefManager;
using PPM = GameScripts::PlayerPrefManager;

namespace {

// Kills the hero in a booted run and checks what the game then offers, through its live panels,
// the run's counters and the stored balances. A typical test sets the purse with Balances, boots,
// adjusts the run's counters, calls Die and waits for the rebirth panel or the game over before
// pressing anything. The run's coins are banked twice over at the death, so expected purses are
// the stored coins plus double coinCount. Setting rebornCount to its maximum skips the rebirth
// offer. The chest table is also tested by itself, without the game.
class ScenarioDeathTest : public ScenarioTest {
protected:
    // The instance is dereferenced unchecked, so this and the accessors built on it need a run
    // that is loaded. Looking it up on each call keeps them on the current controller after a
    // restart.
    static GameScripts::GamePlayUIController& ui() { return *GameScripts::GamePlayUIController::instance; }
    static GameScripts::PanelReborn& reborn() { return *ui().pnlReborn; }
    static GameScripts::PanelGameOver& gameOver() { return *ui().pnlGameOver; }
    static GameScripts::PanelTryCharacter& trial() { return *gameOver().pnlTryCharacter; }
    static bool popupShowing() { return GameScripts::PopupController::isShowing(); }
    static std::string popupText() {
        return GameScripts::PopupController::instance->defaultPopup->txtContent->text;
    }
    static std::string popupTitle() { return GameScripts::PopupController::instance->defaultPopup->txtTitle->text; }

    // Presses the named control as a finger would; false when no such control takes a press now.
    bool Press(const std::string& name) {
        // The point is looked up at the moment of the press; without one nothing is touched, and
        // the caller's assertion fails here rather than at a later symptom.
        auto at = game::InterfaceControls::PressPoint(name);
        if (!at) return false;
        Touch(*at);
        Frame(3);
        return true;
    }
    // For controls that come up with a panel or popup still opening. Finding the control is not
    // enough to pass: Press must also get a point for it, so the result can be false after a
    // successful wait.
    bool PressWhenReady(const std::string& name, int maxFrames = 180) {
        return RunUntil([&] { return game::InterfaceControls::Find(name) != nullptr; }, maxFrames) && Press(name);
    }
    // The hero down, with the stage quiet so nothing else happens meanwhile.
    bool Die() {
        QuietStage();
        // The order matters: the hero is on the ground before he is hurt, and the death flag is
        // checked separately from the health reaching 0.
        return Landed() && HurtDownTo(0) && health().isDeath();
    }
    // The limit is in frames and well above the two seconds before the panel opens, because that
    // delay runs in game time and a slowed game needs more frames for it.
    bool RebornSettles() { return RunUntil([] { return reborn().isSettled(); }, 600); }
    bool GameOverSettles() { return RunUntil([] { return gameOver().isSettled(); }, 900); }
    // Boots with adverts, dies straight into the first game over and presses Restart: the hero-trial offer.
    bool BootToTrialOffer() {
        if (!Boot({"--ads=available"})) return false;
        Seconds(3);
        // With the counter at its limit the death passes over the rebirth panel, so no countdown
        // has to be waited out.
        run().rebornCount = GameConstant::maxRebornNumber;
        return Die() && GameOverSettles() && Press("btRestart") &&
               RunUntil([] { return trial().isSettled(); }, 120);
    }
    // The player closes the interstitial that came up with the rebirth panel, if one did.
    void CloseInterstitial() {
        // Doing nothing without an overlay lets tests call this whether or not an advert came up.
        // While one is up the countdown stands still.
        if (!engine::Adverts::overlay()) return;
        engine::Adverts::CloseOverlay();
        Frame(2);
    }
    // Goes through Store and is called before Boot, so the run starts with these amounts.
    // numberSoul with an argument sets the souls; without one it reads them.
    void Balances(int coins, int gems, int souls) {
        Store([=] {
            PPM::SetCoin(coins);
            PPM::SetGem(gems);
            PPM::numberSoul(souls);
        });
    }
};

TEST_F(ScenarioDeathTest, TheRebirthPanelOpensTwoSecondsOfGameTimeAfterTheDeathWithBalancesAfterTheBanking) {
    Balances(100, 7, 3);
    ASSERT_TRUE(Boot());
    // Banked twice over, these make the 114 expected below: 100 + 2 * 7.
    run().coinCount = 7;
    double diedAt = 0, diedAtReal = 0, openedAt = 0, openedAtReal = 0;
    // Watches from inside the frame loop, since Die and RebornSettles run many frames before they
    // return. Zero stands for "not seen yet", so the first frame of each event is the one kept.
    onFrame = [&] {
        // The comma puts both assignments under the one condition, so game time and real time are
        // taken on the same frame.
        if (diedAt == 0 && health().isDeath()) diedAt = engine::Time::time, diedAtReal = engine::Time::unscaledTime;
        if (openedAt == 0 && reborn().isShowing())
            openedAt = engine::Time::time, openedAtReal = engine::Time::unscaledTime;
    };
    ASSERT_TRUE(Die());
    EXPECT_FALSE(hud().isShowing());
    ASSERT_TRUE(RebornSettles());
    // Both moments are noticed at frame ends, which is why two frames of slack are allowed.
    EXPECT_NEAR(openedAt - diedAt, GameScripts::GameController::kDeathPanelDelay, 2 * kFrame) << "game time";
    EXPECT_GE(openedAtReal - diedAtReal, openedAt - diedAt - kFrame) << "a slowed game stretches it in real time";
    EXPECT_EQ(reborn().txtCoin->text, "114") << "read after the death banked the run's 7 coins twice over";
    EXPECT_EQ(reborn().txtGem->text, "7");
    EXPECT_EQ(reborn().txtSoul->text, "3");
    EXPECT_EQ(reborn().txtCoinReborn->text, std::to_string(GameConstant::RebornCoinPrice(0)));
    EXPECT_EQ(reborn().txtSoulReborn->text, std::to_string(GameConstant::RebornSoulPrice(0)));
    EXPECT_TRUE(reborn().btRebornCoin->gameObject()->activeSelf());
    EXPECT_TRUE(reborn().btRebornWatchAds->gameObject()->activeSelf());
}

TEST_F(ScenarioDeathTest, TheCountdownShowsFiveToOneAndThenTheGameOverOpens) {
    ASSERT_TRUE(Boot({"--ads=unavailable"}));  // no interstitial over the panel to hold the countdown
    ASSERT_TRUE(Die());
    // Waits for showing, not settled, so that the 5 is read as the panel appears.
    ASSERT_TRUE(RunUntil([] { return reborn().isShowing(); }, 600));
    EXPECT_EQ(reborn().txtCountdown->text, "5");
    // Starting with the 5 already checked keeps back() valid and means that just the changes are
    // appended.
    std::vector<std::string> shown{"5"};
    ASSERT_TRUE(RunUntil(
        [&] {
            // Recorded before the game over is looked for, so a 0 displayed even on that last
            // frame would join the list and fail the comparison.
            if (reborn().txtCountdown->text != shown.back()) shown.push_back(reborn().txtCountdown->text);
            return gameOver().isShowing();
        },
        60 * 7));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(reborn().isShowing());
    EXPECT_EQ(Count(GameState::PlayerReborn), 0);
}

TEST_F(ScenarioDeathTest, CoinsPayOnceARunAndSoulsAtARisingPrice) {
    const int price = GameConstant::RebornCoinPrice(0);
    // The souls cover exactly two rebirths at the first and second price, which leaves 0 for the
    // third attempt. The 50 coins over the price show that the price alone was taken.
    Balances(price + 50, 0, GameConstant::RebornSoulPrice(0) + GameConstant::RebornSoulPrice(1));
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    ASSERT_TRUE(Press("btRebornCoin"));
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 300));
    EXPECT_EQ(PPM::GetCoin(), 50);
    EXPECT_EQ(run().rebornByCoin, 1);
    EXPECT_EQ(run().rebornCount, 1);
    EXPECT_TRUE(hud().isShowing());

    // The coin rebirth has already made rebornCount 1, so the two rounds wait for 2 and 3. The
    // soul price goes by k, the soul rebirths so far: the first still costs RebornSoulPrice(0)
    // although the hero has been reborn once.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(Die());
        ASSERT_TRUE(RebornSettles());
        EXPECT_FALSE(reborn().btRebornCoin->gameObject()->activeSelf()) << "one coin rebirth a run";
        EXPECT_EQ(reborn().txtSoulReborn->text, std::to_string(GameConstant::RebornSoulPrice(k)));
        ASSERT_TRUE(Press("btRebornSoul"));
        ASSERT_TRUE(RunUntil([&] { return run().rebornCount == 2 + k; }, 300));
    }
    EXPECT_EQ(PPM::numberSoul(), 0);
    EXPECT_EQ(run().rebornBySoul, 2);
    // Too few souls now: the countdown just goes on.
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    // Taken before the press, which runs three frames of its own; a countdown still going must
    // therefore be lower afterwards.
    const float left = reborn().countDowValue();
    ASSERT_TRUE(Press("btRebornSoul"));
    EXPECT_FALSE(reborn().isPauseCountDow());
    EXPECT_LT(reborn().countDowValue(), left);
    EXPECT_TRUE(reborn().isShowing());
}

TEST_F(ScenarioDeathTest, MissingCoinsAreBoughtWithGemsByTheExchangeAndTooFewGemsShowTheMessage) {
    const int price = GameConstant::RebornCoinPrice(0);
    // After the death has banked 14, the purse is 200 below the price, and the gems are exactly
    // what the exchange asks for 200 coins. Buying them and paying for the rebirth must then bring
    // both balances to 0.
    const int coins = price - 200;
    const int gems = GameScripts::PanelPopupBuyCoin::GemsFor(200);
    Balances(coins - 14, gems, 0);  // the run's 7 coins bank 14 at the death
    ASSERT_TRUE(Boot());
    run().coinCount = 7;
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    ASSERT_TRUE(Press("btRebornCoin"));
    ASSERT_TRUE(RunUntil([] { return popupShowing(); }, 120));
    EXPECT_EQ(GameScripts::PopupController::instance->buyCoinPopup->coinWantBuy(), 200) << "the coins missing";
    // Back on the exchange resumes the countdown.
    EXPECT_TRUE(reborn().isPauseCountDow());
    // Pressed and released around a frame so that the game sees the key go down.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return !popupShowing(); }, 120));
    EXPECT_FALSE(reborn().isPauseCountDow());
    EXPECT_TRUE(reborn().isShowing());

    // The popup has just closed, so the button is waited for rather than pressed at once.
    ASSERT_TRUE(PressWhenReady("btRebornCoin"));
    ASSERT_TRUE(PressWhenReady("btBuyCoin"));
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 300));
    EXPECT_EQ(PPM::GetCoin(), 0) << "the exchange brought exactly the price";
    EXPECT_EQ(PPM::GetGem(), 0);

    // Next run: too few of both.
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    // Set directly, as the new run is already under way.
    PPM::SetCoin(coins);
    // One gem below the exchange's price is enough to get the message in place of the offer to
    // buy.
    PPM::SetGem(gems - 1);
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    ASSERT_TRUE(Press("btRebornCoin"));
    ASSERT_TRUE(RunUntil([] { return popupShowing(); }, 120));
    EXPECT_EQ(popupText(), "You have not enough money !");
    EXPECT_EQ(popupTitle(), "R.I.P");
    EXPECT_TRUE(reborn().isPauseCountDow());
    ASSERT_TRUE(PressWhenReady("btOk"));
    EXPECT_FALSE(reborn().isPauseCountDow()) << "OK resumes the countdown";
}

TEST_F(ScenarioDeathTest, AVideoRebirthOnceARun) {
    ASSERT_TRUE(Boot({"--ads=available"}));
    Seconds(3);
    ASSERT_TRUE(Die());
    // Stops as soon as the panel shows, while the advert is still over it; the countdown can then
    // be compared before and after a second under the advert.
    ASSERT_TRUE(RunUntil([] { return reborn().isShowing(); }, 600));
    EXPECT_TRUE(engine::Adverts::overlay().has_value()) << "the rebirth panel's interstitial";
    const float left = reborn().countDowValue();
    Seconds(1);
    EXPECT_FLOAT_EQ(reborn().countDowValue(), left) << "no countdown under a full-screen advert";
    CloseInterstitial();
    ASSERT_TRUE(RebornSettles());
    ASSERT_TRUE(engine::Adverts::IsRewardedAvailable());
    ASSERT_TRUE(Press("btRebornWatchAds"));
    // The limit of 720 frames leaves room for the whole video before the rebirth.
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 60 * 12)) << "the video plays to the end";
    EXPECT_EQ(run().rebornByAds, 1);
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    EXPECT_FALSE(reborn().btRebornWatchAds->gameObject()->activeSelf()) << "one video rebirth a run";
}

// The video button with adverts behaving as `ads`: the message shown, and whether the countdown stays paused
// after its OK.
class ScenarioDeathVideoTest : public ScenarioDeathTest,
                               public ::testing::WithParamInterface<std::tuple<const char*, const char*, bool>> {};

// Runs once for each row below. The offer must survive a failed video: no rebirth is counted, the
// panel stays and the button can be pressed again.
TEST_P(ScenarioDeathVideoTest, NoVideoOrAVideoClosedEarlyGivesNoRebirth) {
    auto [ads, message, pausedAfterOk] = GetParam();
    ASSERT_TRUE(Boot({ads}));
    Seconds(3);
    ASSERT_TRUE(Die());
    ASSERT_TRUE(RebornSettles());
    // Whether an interstitial is up depends on the advert flag, and the helper copes with both.
    CloseInterstitial();
    ASSERT_TRUE(Press("btRebornWatchAds"));
    ASSERT_TRUE(RunUntil([] { return popupShowing(); }, 120));
    EXPECT_EQ(popupText(), message);
    ASSERT_TRUE(PressWhenReady("btOk"));
    EXPECT_EQ(reborn().isPauseCountDow(), pausedAfterOk);
    EXPECT_EQ(Count(GameState::PlayerReborn), 0);
    EXPECT_TRUE(reborn().isShowing());
    EXPECT_TRUE(reborn().btRebornWatchAds->gameObject()->activeSelf()) << "it may be tried again";
}

// With no video to show, OK lets the countdown go on, hence false. After a video closed early the
// countdown is still paused once OK is pressed, hence true.
INSTANTIATE_TEST_SUITE_P(Adverts, ScenarioDeathVideoTest,
                         ::testing::Values(std::tuple{"--ads=unavailable", "No ads available !", false},
                                           std::tuple{"--ads=close-early",
                                                      "Please wait video end to get your reward !", true}));

TEST_F(ScenarioDeathTest, AfterAHundredRebirthsTheDeathGoesStraightToTheGameOver) {
    ASSERT_TRUE(Boot());
    // Puts the counter at its limit directly instead of playing through that many deaths.
    run().rebornCount = GameConstant::maxRebornNumber;
    ASSERT_TRUE(Die());
    ASSERT_TRUE(GameOverSettles());
    EXPECT_FALSE(reborn().isShowing());
}

TEST_F(ScenarioDeathTest, TheGameOverSumsUpTheRunAndCountsTheCoinsUpToTwiceTheCount) {
    Balances(100, 0, 0);
    ASSERT_TRUE(Boot());
    // These counts feed the summary: 4 units and 2 traps at 10 give 60, one boss gives 100, and
    // the 37 coins are banked as 74.
    run().coinCount = 37;
    run().unitKillCount = 4;
    run().trapKillCount = 2;
    run().bossKillCount = 1;
    ASSERT_TRUE(Die());
    // Set after the death so that running cannot add to it. The fraction shows that the distance
    // is cut, not rounded: 812.6 is displayed as 812.
    run().metterRun = 812.6f;
    ASSERT_TRUE(RunUntil([] { return reborn().isShowing(); }, 600));
    CloseInterstitial();
    EXPECT_EQ(PPM::GetCoin(), 100 + 74) << "banked before the panels";
    ASSERT_TRUE(PressWhenReady("btClose"));
    // Ten frames are far too few for the countdown to run out, so it is the close button that
    // opened the game over.
    ASSERT_TRUE(RunUntil([] { return gameOver().isShowing(); }, 10));
    EXPECT_EQ(gameOver().txtCoinCollectNumber->text, "37");
    EXPECT_EQ(gameOver().txtDistanceNumber->text, "812");
    EXPECT_EQ(gameOver().txtTrapsNumberAndScore->text, "2 x 10");
    EXPECT_EQ(gameOver().txtUnitNumberAndScore->text, "4 x 10");
    EXPECT_EQ(gameOver().txtBossNumberAndScore->text, "1 x 100");
    EXPECT_EQ(gameOver().txtComboNumber->text, std::to_string(run().comboCount));
    EXPECT_FALSE(gameOver().tfDoubleReward->gameObject()->activeSelf());
    // Samples either side of the 2 second mark: at 1.9 s the count is still 37, at 2.1 s the badge
    // is there. The next wait ends at about 4.2 s, when the count has reached 74.
    Seconds(1.9f);
    EXPECT_EQ(gameOver().txtCoinCollectNumber->text, "37");
    Seconds(0.2f);
    EXPECT_TRUE(gameOver().tfDoubleReward->gameObject()->activeSelf()) << "the badge shakes from 2 s";
    Seconds(2.1f);
    EXPECT_EQ(gameOver().txtCoinCollectNumber->text, "74");
    // The total is 60 for units and traps, the combo score, 812 for the distance and 100 for the
    // boss. Coins are not part of it.
    EXPECT_EQ(gameOver().txtTotalScore->text, std::to_string(60 + run().comboScore() + 812 + 100));
    EXPECT_EQ(PPM::GetCoin(), 100 + 74) << "the display paid nothing more";
    // The number is a grade counted from 0, so grade 0 lights one star and grade 2, in the chest
    // test, lights all of them.
    EXPECT_EQ(gameOver().numberStarChest(), 0);
    EXPECT_TRUE(gameOver().starChest[0]->activeSelf());
    EXPECT_FALSE(gameOver().starChest[1]->activeSelf());
}

TEST_F(ScenarioDeathTest, TheChestPaysFromItsGradesTableIntoTheStoreOnly) {
    // The expected ranges come from the content file itself, so changed rewards do not need new
    // numbers here.
    const nlohmann::json table = Content("rewards/chests.json");
    ASSERT_TRUE(Boot({"--ads=available"}));
    Seconds(3);
    run().coinCount = 5;
    // Three bosses give grade 2, and so row 2 of the table below.
    run().bossKillCount = 3;
    run().rebornCount = GameConstant::maxRebornNumber;
    ASSERT_TRUE(Die());
    ASSERT_TRUE(GameOverSettles());
    EXPECT_EQ(gameOver().numberStarChest(), 2);
    for (auto& star : gameOver().starChest) EXPECT_TRUE(star->activeSelf());
    // Read after the death has banked the run's coins, so that any rise from here on is the
    // chest's.
    const int coins = PPM::GetCoin(), gems = PPM::GetGem();
    ASSERT_TRUE(Press("btWatchAds"));
    ASSERT_TRUE(RunUntil([] { return gameOver().gojChestOpen->activeSelf(); }, 60 * 12));
    EXPECT_FALSE(gameOver().btWatchAds->gameObject()->activeSelf()) << "once per game over";
    const nlohmann::json& row = table["chestRewardConfig"][2];
    const std::string text = gameOver().txtCollectFromChest->text;
    // The draw gives either gems or coins, and which one is known only from the balance that rose.
    // The other balance is checked not to move when gems are paid.
    if (PPM::GetGem() > gems) {
        const int g = PPM::GetGem() - gems;
        EXPECT_EQ(text, "+" + std::to_string(g) + " gems");
        EXPECT_EQ(g % table["gemStep"].get<int>(), 0);
        EXPECT_GE(g, row["minGem"].get<int>() * table["gemStep"].get<int>());
        EXPECT_LT(g, row["maxGem"].get<int>() * table["gemStep"].get<int>());
        EXPECT_EQ(PPM::GetCoin(), coins);
    } else {
        const int a = PPM::GetCoin() - coins;
        EXPECT_EQ(text, "+" + std::to_string(a) + " coins");
        // The table counts in steps and its upper end is excluded: with a step of 100 and a row
        // from 3 to 4, the sole payout would be 300.
        EXPECT_EQ(a % table["coinStep"].get<int>(), 0);
        EXPECT_GE(a, row["minCoin"].get<int>() * table["coinStep"].get<int>());
        EXPECT_LT(a, row["maxCoin"].get<int>() * table["coinStep"].get<int>());
        // The display starts from the run's 5 coins doubled, 10, and adds the chest's amount.
        EXPECT_EQ(gameOver().currentCollectCoin(), 10 + a);
    }
    EXPECT_EQ(run().coinCount, 5) << "the chest never joins the run's coins, which are banked twice over";
    // Taken after the chest has paid, so the comparison at the end covers the restart alone.
    const int stored = PPM::GetCoin();
    ASSERT_TRUE(PressWhenReady("btRestart", 240));
    ASSERT_TRUE(RunUntil([] { return trial().isSettled(); }, 120)) << "the first game over offers a hero";
    ASSERT_TRUE(Press("btNotNow"));
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 900));
    EXPECT_EQ(PPM::GetCoin(), stored) << "the restart banks nothing twice";
}

TEST_F(ScenarioDeathTest, TheFirstGameOverOffersALockedHeroForOneRunAfterAVideo) {
    // Unlocked in the store before the launch, so that the offer has an owned hero to leave out.
    Store([] { PPM::SetUnlockedPlayer(GameScripts::PlayerName::Edger, true); });
    ASSERT_TRUE(BootToTrialOffer());
    // Which of the remaining heroes is offered is not fixed, so the later checks follow whatever
    // came up.
    const GameScripts::PlayerName offered = trial().tryCharacter;
    EXPECT_TRUE(offered == GameScripts::PlayerName::Thor || offered == GameScripts::PlayerName::Kenshin ||
                offered == GameScripts::PlayerName::Worgen)
        << "a locked hero with a price: not the free one, not one already unlocked";
    std::string upper(GameScripts::EnumName(offered));
    // toupper needs a value in the unsigned char range; a plain negative char would be undefined
    // behaviour.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(trial().txtCharacterName->text, upper);
    EXPECT_EQ(trial().txtDescription->text,
              GameScripts::Texts::Get(GameScripts::HeroSkillLibrary::Get(offered)->heroDescription));
    // Back closes the offer and leaves the game over.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return !trial().gameObject()->activeSelf(); }, 60));
    EXPECT_TRUE(gameOver().isShowing());
    // Closing the offer must not carry out the Restart that brought it up.
    EXPECT_EQ(Count(GameState::GameRestart), 0);
    // Asked once a game over: Restart now restarts.
    ASSERT_TRUE(PressWhenReady("btRestart"));
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 900));
    EXPECT_FALSE(trial().isShowing());
}

TEST_F(ScenarioDeathTest, ATrialRunIsPlayedOnceAndOnlyLeftForTheMenu) {
    ASSERT_TRUE(BootToTrialOffer());
    // Copied before Try, because the accessor reaches the offer through the run that is about to
    // be replaced.
    const GameScripts::PlayerName offered = trial().tryCharacter;
    ASSERT_TRUE(Press("btTry"));
    // 1800 frames have to cover the video as well as the loading of the new run.
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 60 * 30)) << "after the video, a new run";
    EXPECT_EQ(GameScripts::GameManager::instance->tryCharacter, offered);
    EXPECT_EQ(GameScripts::GameManager::CurrentPlayingCharacter(), offered);

    // Restart from the pause asks to leave instead; No leaves the game paused.
    QuietStage();
    ASSERT_TRUE(Landed());
    Touch(hud().btPause);
    ASSERT_TRUE(PressWhenReady("btRestart"));
    ASSERT_TRUE(RunUntil([] { return popupShowing(); }, 60));
    EXPECT_EQ(popupText(), "You can't restart when try new character\nBack to main menu ?");
    ASSERT_TRUE(PressWhenReady("btNo"));
    ASSERT_TRUE(RunUntil([] { return !popupShowing(); }, 120));
    EXPECT_TRUE(ui().pnlPause->isShowing());
    // The pause must still hold after the popup has closed, so answering No may not set time going
    // again.
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    ASSERT_TRUE(PressWhenReady("btResume"));
    Seconds(1.2f);

    // The trial's game over: Restart asks the same, and Yes goes to the menu.
    run().rebornCount = GameConstant::maxRebornNumber;
    ASSERT_TRUE(Die());
    ASSERT_TRUE(GameOverSettles());
    ASSERT_TRUE(Press("btRestart"));
    ASSERT_TRUE(RunUntil([] { return popupShowing(); }, 60));
    EXPECT_EQ(popupText(), "You can't restart when try new character\nBack to main menu ?");
    EXPECT_EQ(Count(GameState::GameRestart), 0);
    ASSERT_TRUE(PressWhenReady("btYes"));
    // The controller's instance goes with the run, so ui(), reborn() and gameOver() are not to be
    // used from here on.
    ASSERT_TRUE(RunUntil([] { return GameScripts::GameController::instance == nullptr; }, 600));
    EXPECT_EQ(Count(GameState::GameRestart), 0);
}

// Needs no game: the first half draws from a table with its defaults, the second reads a file with
// one sound row between two bad ones.
TEST(ChestTableTest, DrawsFollowTheirRowAndBadRowsKeepTheirDefaults) {
    GameScripts::ChestTable table;
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    engine::Random::InitState(5);
    // Goes one past both ends on purpose. Grade -1 has to draw from row 0 and grade 3 from row 2,
    // which the clamp below mirrors.
    for (int grade = -1; grade <= 3; ++grade)
        for (int i = 0; i < 200; ++i) {
            GameScripts::ChestReward r = table.Draw(grade);
            const auto& row = table.chestRewardConfig[static_cast<size_t>(std::clamp(grade, 0, 2))];
            if (r.isGem) {
                // The 5 here and the 100 for coins are the default steps, as nothing has been read
                // into this table.
                EXPECT_GE(r.amount, row.minGem * 5);
                EXPECT_LT(r.amount, row.maxGem * 5);
            } else {
                EXPECT_GE(r.amount, row.minCoin * 100);
                EXPECT_LT(r.amount, row.maxCoin * 100);
            }
        }
    // Has to exist before Read, or the complaints about the file would not be captured.
    engine::LogCapture log;
    // Row 0 has a gem ratio above 1, row 2 a coin range with equal ends, from which nothing could
    // be drawn, and the coin step is 0. Row 1 is valid, with a ratio of 0 at the very edge.
    auto file = engine::ContentFile::FromText(
        "chests.json", R"({"coinStep": 0, "chestRewardConfig": [{"gemRatio": 2, "minCoin": 1, "maxCoin": 2,
        "minGem": 1, "maxGem": 2}, {"gemRatio": 0, "minCoin": 3, "maxCoin": 4, "minGem": 1, "maxGem": 2},
        {"gemRatio": 0.5, "minCoin": 5, "maxCoin": 5, "minGem": 1, "maxGem": 2}]})");
    GameScripts::ChestTable bad;
    bad.Read(file);
    // A refused value leaves the default in its place, here the step of 100.
    EXPECT_EQ(bad.coinStep, 100);
    EXPECT_FLOAT_EQ(bad.chestRewardConfig[0].gemRatio, 0.1f);
    // Bad neighbours do not cost the valid row its values: the 3 from the file is kept.
    EXPECT_EQ(bad.chestRewardConfig[1].minCoin, 3);
    // The equal ends, 5 and 5, are refused, and the upper end is back at its default of 11.
    EXPECT_EQ(bad.chestRewardConfig[2].maxCoin, 11);
    EXPECT_TRUE(log.Contains("chestRewardConfig[0]"));
    EXPECT_TRUE(log.Contains("chestRewardConfig[2]"));
    EXPECT_TRUE(log.Contains("coinStep"));
}

}  // namespace

namespace {

TEST_F(ScenarioDeathTest, TheBotAnswersTheRebirthOfferAndTheGameOverByItself) {
    // Souls for a single rebirth and no coins, so the bot has one way to pay at the first death
    // and none at the second.
    Balances(0, 0, GameConstant::RebornSoulPrice(0));
    ASSERT_TRUE(Boot({"--autoplay-passive", "--ads=unavailable"}));
    // The bot jumps as it likes, so the hero is struck down where he is rather than shot.
    auto strikeDown = [] {
        QuietStage();
        // A blow of exactly the health left; the caller needs the death at once, since the flag is
        // read on the next line.
        health().TakeDamage(health().currentHealth());
        return health().isDeath();
    };
    // Waits until the hero has health and his protection is over, so that the single blow can
    // kill. The same wait follows the rebirth.
    ASSERT_TRUE(RunUntil([] { return health().currentHealth() > 0 && !status().isProtected(); }, 120));
    ASSERT_TRUE(strikeDown());
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 600)) << "it pays the soul it has";
    EXPECT_EQ(PPM::numberSoul(), 0);
    EXPECT_EQ(run().rebornBySoul, 1);
    ASSERT_TRUE(RunUntil([] { return !status().isProtected(); }, 600));
    ASSERT_TRUE(strikeDown());
    // Nothing to pay with and no video: the countdown runs out, the game over's Restart, the trial declined.
    ASSERT_TRUE(RunUntilState(GameState::GameRestart, 60 * 20));
    // The object still exists, so the panel was closed for the restart and not merely missing.
    EXPECT_TRUE(gameOver().gameObject() && !gameOver().isShowing());
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 900));
    EXPECT_EQ(run().rebornCount, 0) << "a new run";
}

}  // namespace
