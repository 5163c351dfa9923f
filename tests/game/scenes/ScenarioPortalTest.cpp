// The road between stages in a real run: the stage portal after the boss, the bonus zone that opens the next
// stage, the end scene after the final boss, and a portal that leads nowhere.
#include "engine/core/SceneManager.h"
#include "game/run/EndGame.h"
#include "game/run/LevelPortal.h"
#include "game/scenes/StageScenes.h"
#include "game/skills/kenshin/DominoSkill1.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::LevelManager;
using GameScripts::TrackingPropertyName;

namespace {

class ScenarioPortalTest : public ScenarioTest {
protected:
    static constexpr int kBalance = 100;
    static constexpr int kSecondStage = 4, kLastStage = 6, kEndScene = 7;
    // Long enough for the portal's countdown, its run into view and the hero's run into it.
    static constexpr int kPortalFrames = 1500;
    // Through the bonus zone at its speed, an interstitial included.
    static constexpr int kZoneFrames = 2400;

    void SetUp() override {
        ScenarioTest::SetUp();
        onFrame = [this] {
            if (GameScripts::GameController::instance) _lastCoinCount = run().coinCount;
            engine::Scene* scene = engine::SceneManager::GetActiveScene();
            int index = scene ? scene->buildIndex() : -1;
            if (_scenes.empty() || _scenes.back() != index) _scenes.push_back(index);
        };
        _logListener = engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
            // The bosses are not built yet: a stage without its boss is expected here.
            if (level == engine::Log::Level::Error && line.find("No boss") == std::string_view::npos)
                _errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_logListener);
        ScenarioTest::TearDown();
    }

    // What the boss does at its end, until the bosses of the stages fight for real.
    static void BeatBoss(GameState last) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, GameState::KilledBoss);
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, last);
    }
    static GameScripts::LevelPortal* Portal() {
        engine::GameObject* go = level()->tfLevelPortal.get();
        return go ? go->GetComponent<GameScripts::LevelPortal>() : nullptr;
    }
    static GameScripts::DominoSkill1* Clone() {
        return engine::World::Get().FindObjectOfType<GameScripts::DominoSkill1>();
    }
    static int ActiveScene() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->buildIndex() : -1;
    }
    bool Visited(int scene) const { return std::find(_scenes.begin(), _scenes.end(), scene) != _scenes.end(); }
    // Through the bonus zone that opens a later stage, with the waves started at its end.
    bool ThroughTheBonusZone() { return RunUntilState(GameState::ComeOutPortal, kZoneFrames); }
    void CoinsAhead(int count) {
        const int before = run().coinCount;
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Place("Items/Coin", heroPosition() + engine::Vec2{3.f + 0.8f * static_cast<float>(i), 0.8f}));
        ASSERT_TRUE(RunUntil([&] { return run().coinCount >= before + count; }, 240));
    }

    std::vector<int> _scenes;  // scenes in the order they were active, from the boot on
    int _lastCoinCount = 0;     // the run's coins as last seen while it lasted
    std::vector<std::string> _errors;
    int _logListener = 0;
};

TEST_F(ScenarioPortalTest, ThePortalAfterTheBossLeadsThroughTheBonusZoneIntoTheNextStageWithTheCloneOut) {
    ASSERT_TRUE(Boot({"--hero", "3", "--ads=unavailable"}));
    QuietStage();
    ASSERT_TRUE(Landed());
    ASSERT_EQ(run().level, 0);
    BeatBoss(GameState::BossExplose);
    EXPECT_EQ(level()->currentState(), LevelManager::LevelState::WaitSpawnLevelPortal);
    ASSERT_TRUE(RunUntil([] { return Portal() && Portal()->gameObject()->activeSelf(); }, 600));
    EXPECT_GT(Portal()->transform().position().x, heroPosition().x + 10) << "placed ahead of the view";

    // The shadow clone dashes ahead of the hero and is put right into the portal: it is no way out.
    Button(1);
    ASSERT_TRUE(RunUntil([] { return Clone() && Clone()->gameObject()->activeInHierarchy(); }, 30));
    ASSERT_TRUE(RunUntilState(GameState::ClearStage, kPortalFrames));
    EXPECT_EQ(run().level, 1) << "the clear counts the stage";
    EXPECT_FALSE(hero()->CanControlMove());
    Clone()->transform().SetPosition(Portal()->transform().position() + engine::Vec2{0, 1});
    Frame(5);
    EXPECT_EQ(Count(GameState::SwitchStage), 0) << "the clone does not take the portal";

    ASSERT_TRUE(RunUntilState(GameState::SwitchStage, kPortalFrames));
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).size(), 1u);
    ASSERT_TRUE(RunUntilState(GameState::ComeInPortal, 120));
    EXPECT_EQ(ActiveScene(), kSecondStage);
    EXPECT_EQ(Count(GameState::ClearStage), 1);
    EXPECT_EQ(Count(GameState::SwitchStage), 1) << "the hero's body touching again does not switch twice";
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).size(), 1u);
    EXPECT_EQ(run().gameSpeed, LevelManager::kPortalGameSpeed);
    EXPECT_EQ(Count(GameState::GameStart), 1) << "a later stage does not start the run again";
    ASSERT_TRUE(hero()->isStageCleared() == false);

    ASSERT_TRUE(ThroughTheBonusZone());
    EXPECT_EQ(Count(GameState::ComeOutPortal), 1);
    EXPECT_EQ(level()->currentState(), LevelManager::LevelState::LevelRun);
    EXPECT_EQ(run().gameSpeed, level()->listWaveSetting.front().gameSpeed) << "the first wave's speed";
    EXPECT_EQ(run().level, 1);
    EXPECT_TRUE(_errors.empty()) << _errors.front();
}

// The start-of-run shop's zone skip, bought before the run: the run starts in the second stage.
TEST_F(ScenarioPortalTest, AStartWithTheZoneSkipGoesStraightToTheSecondStageThroughItsBonusZone) {
    auto record = onFrame;
    bool bought = false;
    onFrame = [&] {
        record();
        if (!bought && GameScripts::GameManager::instance) {
            GameScripts::GameManager::instance->bonusItem.isSkipZone1 = bought = true;
        }
    };
    ASSERT_TRUE(Boot({"--ads=unavailable"}));
    EXPECT_EQ(ActiveScene(), kSecondStage);
    EXPECT_FALSE(GameScripts::GameManager::instance->bonusItem.isSkipZone1) << "spent";
    EXPECT_EQ(run().level, 1);
    EXPECT_EQ(Count(GameState::ComeInPortal), 1) << "the second stage starts in its bonus zone";
    EXPECT_EQ(run().gameSpeed, LevelManager::kPortalGameSpeed);
    ASSERT_TRUE(ThroughTheBonusZone());
    EXPECT_EQ(level()->currentState(), LevelManager::LevelState::LevelRun);
    EXPECT_TRUE(_errors.empty()) << _errors.front();
}

TEST_F(ScenarioPortalTest, TheFinalBossLeadsToTheEndSceneWhichBanksTheRunsCoinsOnce) {
    Store([] { GameScripts::PlayerPrefManager::SetCoin(kBalance); });
    ASSERT_TRUE(Boot({"--ads=unavailable"}, kLastStage));
    EXPECT_EQ(run().level, 3) << "the fourth stage";
    ASSERT_TRUE(ThroughTheBonusZone());
    int zoneCoins = run().coinCount;
    EXPECT_GT(zoneCoins, 0) << "the zone's coins are picked up on the way";
    QuietStage();
    CoinsAhead(5);
    const int runsBefore = GameScripts::GameManager::instance->playGameCount;

    BeatBoss(GameState::GameEnd);
    ASSERT_TRUE(RunUntilState(GameState::SwitchStage, kPortalFrames + 600));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kEndScene; }, 120));
    Frame(2);
    const int coins = _lastCoinCount;
    EXPECT_GE(coins, zoneCoins + 5);
    EXPECT_EQ(Count(GameState::GameEnd), 1);
    EXPECT_FALSE(GameScripts::GameController::instance) << "the run is over";
    EXPECT_EQ(GameScripts::GameManager::instance->playGameCount, runsBefore + 1);
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 2 * coins);

    // The credits roll; the Exit button shows once the overlay has lifted, and takes the player to the menu.
    auto* end = engine::World::Get().FindObjectOfType<GameScripts::EndGame>();
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->btExit->gameObject()->activeSelf());
    const float startY = end->rtfCredit->anchoredPosition.y;
    Seconds(3);
    EXPECT_TRUE(end->btExit->gameObject()->activeSelf());
    EXPECT_LT(end->imgOverlay->color.a, 0.01f);
    EXPECT_GT(end->rtfCredit->anchoredPosition.y, startY);
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 2 * coins) << "banked once";
    _scenes.clear();
    end->OnClickExit();
    Frame(2);
    EXPECT_TRUE(Visited(0)) << "straight to the menu";
    Shutdown();
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 2 * coins) << "leaving the application pays nothing twice";
}

TEST_F(ScenarioPortalTest, APortalToAnUnregisteredSceneEndsTheRunInTheMenuWithAnError) {
    Store([] { GameScripts::PlayerPrefManager::SetCoin(kBalance); });
    ASSERT_TRUE(Boot({"--ads=unavailable"}));
    QuietStage();
    ASSERT_TRUE(Landed());
    CoinsAhead(3);
    ASSERT_TRUE(Portal());
    Portal()->nextZone = 42;
    BeatBoss(GameState::BossExplose);
    ASSERT_TRUE(RunUntilState(GameState::SwitchStage, kPortalFrames));
    _scenes.clear();
    ASSERT_TRUE(RunUntil([&] { return Visited(0); }, 300)) << "back to the menu";
    ASSERT_FALSE(_errors.empty());
    EXPECT_NE(_errors.front().find("42"), std::string::npos) << _errors.front();
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 6) << "the run's coins are kept";
    EXPECT_FALSE(Visited(42));
}

TEST_F(ScenarioPortalTest, AStageWhoseFileDoesNotReadSaysSoAndEndsTheRunInTheMenu) {
    constexpr int kBrokenStage = 9;
    ASSERT_TRUE(Boot({"--ads=unavailable"}));
    game::StageScenes::Register(kBrokenStage, "Broken", "stages/no-such-stage.json");
    QuietStage();
    ASSERT_TRUE(Landed());
    Portal()->nextZone = kBrokenStage;
    BeatBoss(GameState::BossExplose);
    ASSERT_TRUE(RunUntilState(GameState::SwitchStage, kPortalFrames));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kBrokenStage; }, 60));
    _scenes.clear();
    ASSERT_TRUE(RunUntil([&] { return Visited(0); }, 400)) << "back to the menu";
    ASSERT_FALSE(_errors.empty());
    EXPECT_TRUE(std::any_of(_errors.begin(), _errors.end(), [](const std::string& e) {
        return e.find("no-such-stage.json") != std::string::npos;
    }));
}

// The lessons are another part's; what the last one does (the tutorial's step moves on) is done here.
TEST_F(ScenarioPortalTest, TheTutorialStagePlaysThroughToItsPortalWhichEndsTheTutorialRunInTheMenu) {
    constexpr int kTutorialStage = 8;
    Store([] { GameScripts::PlayerPrefManager::SetCoin(kBalance); });
    ASSERT_TRUE(Boot({"--ads=unavailable"}, kTutorialStage));
    EXPECT_EQ(ActiveScene(), kTutorialStage);
    EXPECT_EQ(level()->currentState(), LevelManager::LevelState::TutorialMode);
    ASSERT_TRUE(RunUntil([] { return level()->isLevelStarted(); }, 600)) << "the meadow places its platforms";
    Seconds(8);
    EXPECT_EQ(level()->currentState(), LevelManager::LevelState::TutorialMode) << "no portal during the lessons";
    EXPECT_EQ(Count(GameState::ClearStage), 0);

    GameScripts::GameManager::instance->tutorialStep(GameScripts::TutorialStep::OpenShop);
    ASSERT_TRUE(RunUntilState(GameState::ClearStage, kPortalFrames + 600));
    ASSERT_TRUE(RunUntilState(GameState::SwitchStage, kPortalFrames));
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).size(), 1u);
    _scenes.clear();
    ASSERT_TRUE(RunUntil([&] { return Visited(0); }, 300)) << "the tutorial run ends in the menu";
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance) << "coins of the tutorial are not paid out";
    EXPECT_TRUE(_errors.empty()) << _errors.front();
}

// What a player (or the soak) can script from outside until the bosses fight: the boss's end, then the road.
TEST_F(ScenarioPortalTest, AScriptStandsInForTheBossAndTheRunTakesThePortal) {
    ASSERT_TRUE(Boot({"--ads=unavailable"}));
    QuietStage();
    Play(R"({"steps": [{"broadcast": "KilledBoss"}, {"broadcast": "BossExplose"},
                       {"until": "ClearStage", "maxFrames": 1500}, {"until": "ComeInPortal", "maxFrames": 1500}]})");
    EXPECT_EQ(Count(GameState::KilledBoss), 1);
    EXPECT_EQ(Count(GameState::SwitchStage), 1);
    EXPECT_EQ(ActiveScene(), kSecondStage);
}

// The bot plays a short first stage; where the boss would fight, the test beats it, and the bot runs on by
// itself: into the portal, through the bonus zone and into the second stage's waves.
TEST_F(ScenarioPortalTest, TheBotRunsThroughThePortalAndTheBonusZoneAndPlaysOn) {
    ASSERT_TRUE(Boot({"--autoplay", "--hero", "3", "--ads=unavailable"}));
    for (auto& wave : level()->listWaveSetting) wave.currentWaveDuration = 1;
    ASSERT_TRUE(RunUntilState(GameState::AwakeBoss, 3000));
    BeatBoss(GameState::BossExplose);
    ASSERT_TRUE(RunUntilState(GameState::ComeInPortal, kPortalFrames + 600));
    EXPECT_EQ(ActiveScene(), kSecondStage);
    const int coinsBefore = run().coinCount;
    ASSERT_TRUE(ThroughTheBonusZone());
    EXPECT_GT(run().coinCount, coinsBefore) << "the bot picks up the zone's coins";
    const float distance = run().metterRun;
    ASSERT_TRUE(RunUntil([] { return level()->isLevelStarted(); }, 600)) << "the waves place platforms";
    Seconds(10);
    EXPECT_GT(run().metterRun, distance + 40) << "and the bot plays on";
    EXPECT_EQ(Count(GameState::SwitchStage), 1);
}

}  // namespace
