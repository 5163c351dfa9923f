/*
 * Drives a whole run through its controller: creation, distance and score, combos, banking of
 * coins, death and rebirth, and the ways out of a run. Tests act by calling the controller or by
 * broadcasting a GameState, then let frames pass and read the controller, the stored prefs, the
 * tracking reports and the active scene. The prefs, the manager and the static controller instance
 * are shared state, so tests that loop over cases rebuild the world between them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/player/PlayerController.h"
#include "game/progress/PrefKeys.h"
#include "game/run/CameraController.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/RunScenes.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameController;
using GameScripts::DeathPanel;
using GameScripts::GameManager;
using GameScripts::GameState;
using GameScripts::ModifyType;
using GameScripts::PlayerController;
using GameScripts::PlayerName;
using GameScripts::PlayerPrefManager;
using GameScripts::TrackingPropertyName;
using GameScripts::TutorialStep;
using run_test::Report;

namespace {

// Kept at namespace scope because the listener is a plain function with nowhere else to count. The
// test that uses it sets it to 0 first.
int restarts = 0;
void CountRestarts(GameState state) {
    if (state == GameState::GameRestart) ++restarts;
}

class GameControllerTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        run_test::RegisterHeroes();
        run_test::RegisterRunScenes();
        PlayerPrefManager::SetTutorialStep(static_cast<int>(TutorialStep::Completed));
        // Every banking check below starts from these 100 coins. The completed tutorial step
        // matters too, since coins are not banked before it.
        PlayerPrefManager::SetCoin(100);
        manager = run_test::CreateManager();
    }
    static void Broadcast(GameState state) { MessageManager::Broadcast(MessageName::GameStateChange, state); }
    static std::string Stored(std::string_view key) { return engine::PlayerPrefs::GetString(key); }

    GameManager* manager = nullptr;
};

TEST_F(GameControllerTest, CreationBuildsThePlayingHeroInactiveAndMarksTheAdvertDays) {
    // The trial hero has to be chosen before the controller exists, because the hero is built
    // during creation.
    manager->tryCharacter = PlayerName::Thor;
    engine::LogCapture log;
    GameController* run = run_test::CreateController();
    EXPECT_EQ(GameController::instance.get(), run);
    EXPECT_TRUE(log.Contains("get currentPlayer Thor"));
    ASSERT_NE(run->hero(), nullptr);
    EXPECT_EQ(run->hero()->name(), "Hero2");
    EXPECT_EQ(run->hero()->transform().parent(), &run->transform());
    // The hero waits inactive until GameStart is broadcast.
    EXPECT_FALSE(run->hero()->activeSelf());
    ASSERT_NE(PlayerController::OfRun(), nullptr);
    EXPECT_EQ(PlayerController::OfRun()->gameObject(), run->hero());
    EXPECT_TRUE(manager->isPlayOnce);
    EXPECT_FLOAT_EQ(run->gameSpeed, 5);
    EXPECT_EQ(run->level, 0);
    EXPECT_TRUE(run->isStartLevel);
    EXPECT_FALSE(run->isPlayerDie());
    EXPECT_GE(adverts.initialize, 1) << "the video advert service is started";
    EXPECT_EQ(Stored(GameScripts::PrefKeys::kDateFuture), "20200619");
    EXPECT_EQ(Stored(GameScripts::PrefKeys::kDateNow), "20240310");

    Broadcast(GameState::GameStart);
    EXPECT_TRUE(run->hero()->activeSelf());
    engine::SceneManager::LoadScene(game::SceneIndex::FirstStage);
    Frame();
    EXPECT_EQ(GameController::instance.get(), run) << "the controller and its hero survive stage loads";
    EXPECT_NE(run->hero(), nullptr);
}

TEST_F(GameControllerTest, ASecondControllerDestroysItselfAndTheFirstRunsOn) {
    GameController* first = run_test::CreateController();
    first->coinCount = 4;
    // Held by a handle rather than a pointer, since the duplicate is destroyed within the next
    // frame and the handle then tests false.
    engine::Handle<GameController> second = run_test::CreateController();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameController::instance.get(), first);
    EXPECT_EQ(first->coinCount, 4);
    // A second listener left on the message would show up as a wrong level, or as a call into a
    // destroyed object.
    Broadcast(GameState::ClearStage);
    EXPECT_EQ(first->level, 1) << "only the first one listens";
}

TEST_F(GameControllerTest, WithoutAHeroTemplateTheRunGoesOnAtDistanceZero) {
    // SetUp has already registered the heroes, so they are cleared here to make the template
    // lookup fail during creation.
    engine::Resources::Clear();
    engine::LogCapture log;
    GameController* run = run_test::CreateController();
    EXPECT_TRUE(log.Contains("No hero template at Players/Player_0"));
    EXPECT_EQ(run->hero(), nullptr);
    EXPECT_EQ(PlayerController::OfRun(), nullptr);
    Broadcast(GameState::GameStart);
    Frame(10);
    EXPECT_EQ(run->metterRun, 0);
    // One report goes out per frame even with no hero to measure, so ten frames give ten reports.
    EXPECT_EQ(ReportsOf(TrackingPropertyName::TravelMeterCount).size(), 10u);
}

TEST_F(GameControllerTest, DistanceFollowsTheHerosSpeedUntilHeDies) {
    GameController* run = run_test::CreateController();
    // The speed is set by hand. At 6 units per second, one second of frames adds about 6 to the
    // distance.
    PlayerController::OfRun()->currentSpeed = 6;
    Run(1);
    EXPECT_NEAR(run->metterRun, 6, 0.01);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::TravelMeterCount).back(),
              (Report{TrackingPropertyName::TravelMeterCount, ModifyType::SET, 5}))
        << "whole units, truncated (5.9 after the last report)";
    Broadcast(GameState::PlayerDie);
    float atDeath = run->metterRun;
    size_t reportsAtDeath = reports.size();
    Run(1);
    EXPECT_EQ(run->metterRun, atDeath);
    EXPECT_EQ(reports.size(), reportsAtDeath) << "no reports while the hero is dead";
}

TEST_F(GameControllerTest, TheScoreAddsKillsComboDistanceAndBosses) {
    GameController* run = run_test::CreateController();
    // The fraction is there to show truncation: 123.9 counts as 123 both in the score and in the
    // distance report.
    run->metterRun = 123.9f;
    run->unitKillCount = 4;
    run->trapKillCount = 1;
    run->bossKillCount = 1;
    run->combo(1);
    run->combo(2);
    // Each combo step adds ten times its value: 10 for combo 1 and 20 for combo 2 make 30.
    ASSERT_EQ(run->comboScore(), 30);
    EXPECT_EQ(run->GetTotalScore(), 303);
    Frame();
    EXPECT_EQ(ReportsOf(TrackingPropertyName::Score).back().value, 303);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::TravelMeterCount).back().value, 123);
}

TEST_F(GameControllerTest, AStreakOfThreeThenAHit) {
    GameController* run = run_test::CreateController();
    // The getter and the setter share one name, so each pass raises the streak by one: 10 + 20 +
    // 30 = 60 points.
    for (int i = 0; i < 3; ++i) run->combo(run->combo() + 1);
    EXPECT_EQ(run->combo(), 3);
    EXPECT_EQ(run->comboScore(), 60);
    EXPECT_EQ(run->comboCount, 3);
    // Setting 0 ends the streak but keeps the points already earned.
    run->combo(0);
    EXPECT_EQ(run->combo(), 0);
    EXPECT_EQ(run->comboScore(), 60);
    // comboCount goes up on each call of the setter, including the reset to 0, so it is not the
    // length of the streak.
    EXPECT_EQ(run->comboCount, 4);
    std::vector<int> highest;
    for (const Report& r : ReportsOf(TrackingPropertyName::HighestCombo)) {
        EXPECT_EQ(r.type, ModifyType::HIGHEST);
        highest.push_back(r.value);
    }
    // The raw value is reported each time, the closing 0 included. The HIGHEST type marks it as a
    // candidate for a maximum, so the controller does no comparison of its own.
    EXPECT_EQ(highest, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(GameControllerTest, CoinsAreBankedTwiceOverAndOnlyOnce) {
    GameController* run = run_test::CreateController();
    run->coinCount = 7;
    run->SaveGameData();
    // Coins count double when banked: 100 + 2 * 7 = 114.
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 114);
    run->SaveGameData();
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 114) << "a repeated save adds nothing";
    run->coinCount = 10;
    EXPECT_EQ(run->totalCollectedCoin(), 20);
    // Only the part not yet saved is added. The total is now 20 and 14 were banked before, so 6
    // more make 120.
    run->ExitGame();
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 120);
}

TEST_F(GameControllerTest, NothingIsBankedBeforeTheTutorialIsCompleted) {
    // The step is changed through the manager, which the controller asks when it saves.
    manager->tutorialStep(TutorialStep::GamePlay);
    GameController* run = run_test::CreateController();
    run->coinCount = 7;
    run->SaveGameData();
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 100);
    // A refused save must leave savedCoin at 0. If it moved, the later save would take these coins
    // as already paid and the player would lose them.
    EXPECT_EQ(run->savedCoin, 0);
    manager->tutorialStep(TutorialStep::Completed);
    run->SaveGameData();
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 114);
}

TEST_F(GameControllerTest, DeathBanksTheCoinsAndAsksForTheRebirthOrAfter100RebirthsTheGameOverPanel) {
    struct Case {
        // The cases sit on both sides of the limit: 99 rebirths still offer another one, 100 do
        // not.
        int rebornCount;
        DeathPanel panel;
    } cases[] = {{0, DeathPanel::Reborn}, {99, DeathPanel::Reborn}, {100, DeathPanel::GameOver}};
    // Static so that the captureless lambda below can reach it. It outlives a single pass, hence
    // the clear at the start of each case.
    static std::vector<DeathPanel> asked;
    // Kept in a variable because the same callback is needed again to remove it at the end.
    // Otherwise it would stay registered for later tests.
    CustomMessage::Callback<DeathPanel> ask([](DeathPanel p) { asked.push_back(p); });
    GameController::showDeathPanel.Add(ask);
    for (const Case& c : cases) {
        asked.clear();
        PlayerPrefManager::SetCoin(100);
        GameController* run = run_test::CreateController();
        run->coinCount = 7;
        run->rebornCount = c.rebornCount;
        run->level = 1;
        Broadcast(GameState::PlayerDie);
        EXPECT_TRUE(run->isPlayerDie());
        // Death is handled 2 s after the broadcast: 1.9 s is just short of it, and the further 0.2
        // s crosses it.
        Run(1.9f);
        EXPECT_EQ(PlayerPrefManager::GetCoin(), 100) << "nothing before 2 s";
        EXPECT_TRUE(asked.empty());
        Run(0.2f);
        EXPECT_EQ(PlayerPrefManager::GetCoin(), 114);
        EXPECT_EQ(asked, std::vector<DeathPanel>{c.panel}) << c.rebornCount;
        EXPECT_EQ(run->level, 1) << "the run waits for the panel's choice";
        EXPECT_EQ(run->savedCoin, 14);
        Frame(3);
        EXPECT_EQ(PlayerPrefManager::GetCoin(), 114) << "paid once";
        // The reset clears the world, so the scenes and the manager have to be made again before
        // the next case creates its controller.
        engine::World::Get().Reset();
        run_test::RegisterRunScenes();
        manager = run_test::CreateManager();
    }
    GameController::showDeathPanel.Remove(ask);
}

TEST_F(GameControllerTest, ARebirthWithinTheDelayKeepsTheRunGoing) {
    GameController* run = run_test::CreateController();
    run->level = 1;
    run->coinCount = 2;
    engine::LogCapture log;
    Broadcast(GameState::PlayerDie);
    Run(1);
    Broadcast(GameState::PlayerReborn);
    // The rebirth comes 1 s after the death and this runs on to 2.5 s, past the moment at which
    // the delayed death handling falls due.
    Run(1.5f);
    EXPECT_FALSE(run->isPlayerDie());
    EXPECT_EQ(run->rebornCount, 1);
    EXPECT_EQ(run->level, 1);
    // Two coins count double, so 100 becomes 104 even though the hero is alive again by then.
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 104) << "the death still banks the coins";
    // No panel listener is added in this test, so a request for a panel would show in the log
    // instead.
    EXPECT_FALSE(log.Contains("no in-run interface")) << "no panel for a hero already reborn";
}

TEST_F(GameControllerTest, GameStatesChangeOnlyTheirOwnCounters) {
    GameController* run = run_test::CreateController();
    // Gathers the values that game states may change, so one comparison covers them all. A new
    // field driven by a state belongs in this tuple, or the loop below will not notice it.
    auto snapshot = [run] {
        return std::tuple(run->level, run->rebornCount, run->isPlayerDie(), run->hero()->activeSelf(), run->gameSpeed,
                          run->isStartLevel, run->coinCount);
    };
    const auto initial = snapshot();
    // These states must leave the snapshot alone. The ones that do change something are broadcast
    // after the loop, each followed by a check of its own effect.
    for (GameState quiet : {GameState::GameRestart, GameState::StartBossBattle, GameState::AwakeBoss,
                            GameState::KilledBoss, GameState::ComeInPortal, GameState::ComeOutPortal,
                            GameState::SwitchStage, GameState::BossExplose, GameState::GameEnd}) {
        Broadcast(quiet);
        EXPECT_EQ(snapshot(), initial) << static_cast<int>(quiet);
    }
    Broadcast(GameState::ClearStage);
    // Sent twice to show that the level adds up rather than being set to a fixed value.
    Broadcast(GameState::ClearStage);
    EXPECT_EQ(run->level, 2);
    Broadcast(GameState::GameStart);
    EXPECT_TRUE(run->hero()->activeSelf());
    Broadcast(GameState::PlayerDie);
    EXPECT_TRUE(run->isPlayerDie());
    Broadcast(GameState::PlayerReborn);
    EXPECT_FALSE(run->isPlayerDie());
    EXPECT_EQ(run->rebornCount, 1);
}

TEST_F(GameControllerTest, RestartGoesBackToTheFirstStageAsANewRun) {
    GameController* run = run_test::CreateController();
    manager->bonusItem.isShield = manager->bonusItem.isSkipZone1 = true;
    // The fields are moved away from their starting values, so that each check after the restart
    // proves a real reset.
    run->level = 1;
    run->gameSpeed = 8;
    run->isStartLevel = false;
    run->unitKillCount = 5;
    run->rebornByCoin = 1;
    run->combo(4);
    restarts = 0;
    MessageManager::AddListener(MessageName::GameStateChange, CustomMessage::Callback<GameState>(&CountRestarts));
    run->RestartGame();
    // The restart is announced within the call itself, before any frame has passed.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(run->level, 0);
    EXPECT_FLOAT_EQ(run->gameSpeed, 5);
    EXPECT_TRUE(run->isStartLevel);
    EXPECT_EQ(run->unitKillCount, 0);
    EXPECT_EQ(run->rebornByCoin, 0);
    EXPECT_EQ(run->combo(), 0);
    EXPECT_EQ(run->comboScore(), 0);
    EXPECT_EQ(manager->bonusItem, GameScripts::BonusItem{});
    engine::GameObject* hero = run->hero();
    // The first stage is reached through a loading scene, which takes some frames. The limit of
    // six keeps a failed load from looping forever.
    for (int i = 0; i < 6 && run_test::ActiveScene() != game::SceneIndex::FirstStage; ++i) Frame();
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::FirstStage) << "through the loading scene";
    // The same pointer as before the load: a restart resets the counters but keeps the controller
    // and its hero.
    EXPECT_EQ(run->hero(), hero) << "the hero is not rebuilt";
}

TEST_F(GameControllerTest, TheDateGatedAdvertShowsOnlyPastTheStartDay) {
    enum class Way { Restart, NewGame, Exit };
    struct Case {
        GameScripts::DateTime today;
        Way way;
        // The count expected is 0 on the start day itself and 1 on the day after, for each of the
        // three ways out.
        int adverts;
    } cases[] = {
        {Day(2020, 6, 19), Way::Restart, 0}, {Day(2020, 6, 19), Way::NewGame, 0}, {Day(2020, 6, 19), Way::Exit, 0},
        {Day(2020, 6, 20), Way::Restart, 1}, {Day(2020, 6, 20), Way::NewGame, 1}, {Day(2020, 6, 20), Way::Exit, 1},
    };
    for (const Case& c : cases) {
        // Stored values are dropped between cases, which is why the tutorial step is set again
        // right after.
        engine::PlayerPrefs::Close();
        PlayerPrefManager::SetTutorialStep(static_cast<int>(TutorialStep::Completed));
        // The clock has to be set before the controller is created, because creation stores the
        // current day.
        now = c.today;
        adverts.interstitials = 0;
        manager->isAdShowing = false;
        GameController* run = run_test::CreateController();
        if (c.way == Way::Restart) run->RestartGame();
        if (c.way == Way::NewGame) run->InitNewGame();
        if (c.way == Way::Exit) run->ExitGame();
        EXPECT_EQ(adverts.interstitials, c.adverts) << c.today.ToDayText() << " way " << static_cast<int>(c.way);
        EXPECT_EQ(manager->isAdShowing, c.adverts > 0);
        engine::World::Get().Reset();
        run_test::RegisterRunScenes();
        manager = run_test::CreateManager();
    }
}

TEST_F(GameControllerTest, NewGameUnloadsTheStageAndBuildsANewRunForTheTrialHero) {
    // A stage is loaded first so that the new game has something to unload.
    engine::SceneManager::LoadScene(game::SceneIndex::FirstStage);
    Frame();
    GameController* old = run_test::CreateController();
    // Handles show whether the old controller and hero are really gone. The raw pointer must not
    // be used once frames have run.
    engine::Handle<GameController> oldHandle = old;
    engine::Handle<engine::GameObject> oldHero = old->hero();
    // The trial hero is set after the old controller was built, so only a newly built run can have
    // Hero3.
    manager->tryCharacter = PlayerName::Kenshin;
    manager->bonusItem.isHealth = true;
    old->InitNewGame();
    EXPECT_FALSE(manager->bonusItem.isHealth);
    old->ExitGame();  // refused while the first way out runs
    // Stops as soon as the entry scene is active, and after four frames at the latest.
    for (int i = 0; i < 4 && run_test::ActiveScene() != game::SceneIndex::RunEntry; ++i) Frame();
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::RunEntry) << "loaded directly";
    EXPECT_FALSE(oldHandle);
    EXPECT_FALSE(oldHero);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->hero()->name(), "Hero3");
    // More frames give a second scene load the chance to show itself, had the exit been accepted.
    Frame(3);
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::RunEntry) << "the refused exit loaded nothing";
    // The new controller has to be listening, and a level of exactly 1 shows that it starts from
    // 0.
    Broadcast(GameState::ClearStage);
    EXPECT_EQ(GameController::instance->level, 1);
}

TEST_F(GameControllerTest, ExitGoesToTheMenuAndLeavesNoListener) {
    engine::SceneManager::LoadScene(game::SceneIndex::FirstStage);
    Frame();
    // Counted before the camera rig and the controller exist, so an equal count at the end means
    // that neither left a listener behind.
    size_t before = MessageManager::ListenerCount(MessageName::GameStateChange);
    auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<GameScripts::CameraController>();
    engine::Handle<engine::GameObject> rigObject = rig->gameObject();
    GameController* run = run_test::CreateController();
    run->coinCount = 3;
    run->ExitGame();
    // The way to the menu takes several frames, so it is given up to eight.
    for (int i = 0; i < 8 && run_test::ActiveScene() != game::SceneIndex::MainMenu; ++i) Frame();
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::MainMenu);
    EXPECT_FALSE(GameController::instance);
    EXPECT_FALSE(rigObject) << "the run's camera goes with it";
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), before);
    // Three coins count double: 100 + 6.
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 106);
}

TEST_F(GameControllerTest, EndGameCountsTheRunBanksAndEnds) {
    GameController* run = run_test::CreateController();
    engine::Handle<GameController> handle = run;
    run->coinCount = 5;
    manager->bonusItem.isMagnet = true;
    run->EndGame();
    // The static instance is cleared at once, while the object itself is gone only after the next
    // frame. Code that runs right after EndGame must therefore not rely on the instance.
    EXPECT_FALSE(GameController::instance);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(manager->playGameCount, 1);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 110);
    EXPECT_FALSE(manager->bonusItem.isMagnet);
}

TEST_F(GameControllerTest, QuittingTheApplicationBanksTheCoins) {
    GameController* run = run_test::CreateController();
    run->coinCount = 1;
    engine::World::Get().NotifyQuit();
    // Banked inside the quit notice, as no later frame can be counted on: 100 + 2 * 1.
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 102);
}

}  // namespace
