/*
 * Drives a level frame by frame and checks its flow: start, timed waves, boss wait, portal,
 * tutorial, death and restart. Tests fill a settings object, create the scene objects it names,
 * then start the level, because names are looked up while the stage is set up. Broadcast states
 * push the level from outside, while a listener records the states sent during the test. Distances
 * in the settings become seconds at 7 units per second, whatever the game speed, so a wave of
 * length 70 lasts 10 s. Time checks sit a little before and after the expected moment, since time
 * advances in whole frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "game/run/BossKinds.h"
#include "game/run/CameraController.h"
#include "tests/game/run/LevelFixture.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using CustomPool::PoolKey;
using GameScripts::GameState;
using GameScripts::LevelManager;
using GameScripts::TutorialStep;
using run_test::LevelState;

namespace {

// Kept at file scope because the listener is a plain function and can't capture a fixture. SetUp
// empties it, and a test clears it again when it wants to count from a later moment.
std::vector<GameState> heard;
void Hear(GameState state) { heard.push_back(state); }
// The cast turns std::count's signed result into the unsigned type the expectations compare with.
size_t Count(GameState state) { return static_cast<size_t>(std::count(heard.begin(), heard.end(), state)); }

class LevelManagerTest : public run_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        heard.clear();
        // Registered before a test builds its level, so that states sent while the stage starts
        // are counted too.
        MessageManager::AddListener(MessageName::GameStateChange, CustomMessage::Callback<GameState>(&Hear));
    }
    static void Broadcast(GameState state) { MessageManager::Broadcast(MessageName::GameStateChange, state); }
    // Builds the stage and lets it start.
    LevelManager* StartLevel(GameScripts::LevelSettings s) {
        LevelManager* level = MakeLevel(std::move(s));
        // The level starts during this frame, so its flow has already advanced one step when the
        // caller gets it. Platforms and portals the stage names must exist before this point.
        Frame();
        return level;
    }
};

// isStartLevel works as a one-time flag: while it is set the starting level sends GameStart, and
// afterwards it is cleared, which keeps a later stage from starting the run twice.
TEST_F(LevelManagerTest, TheFirstStageStartsTheRunAndPlacesTheHero) {
    LevelManager* level = StartLevel(Settings());
    EXPECT_EQ(Count(GameState::GameStart), 1u);
    EXPECT_EQ(Count(GameState::ComeInPortal), 0u);
    EXPECT_FALSE(run->isStartLevel);
    EXPECT_TRUE(run->hero()->activeSelf());
    engine::Vec2 hero = run->hero()->transform().position();
    EXPECT_NEAR(hero.x, -4, 0.1f) << "placed, then one frame of running";
    EXPECT_FLOAT_EQ(hero.y, -1);
    EXPECT_EQ(level->currentState(), LevelState::LevelRun);
    EXPECT_FLOAT_EQ(level->camSizeX, 8);
}

// A stage with run->level above 0 opens in the bonus zone and holds its waves until ComeOutPortal.
// The start flag is independent of that: when it is still set, GameStart is sent as well as
// ComeInPortal.
TEST_F(LevelManagerTest, LaterStagesComeInThroughTheBonusZone) {
    struct Case {
        bool isStartLevel;
        size_t gameStarts;
    } cases[] = {{false, 0}, {true, 1}};  // the second: a run that skips the first stage
    for (const Case& c : cases) {
        run->level = 1;
        run->isStartLevel = c.isStartLevel;
        // The previous pass left 5.5 here, so each pass begins again from 6 before the bonus zone
        // raises it to 9.
        run->gameSpeed = 6;
        heard.clear();
        GameScripts::LevelSettings s = Settings();
        s.listWaveSetting[0].gameSpeed = 5.5f;
        LevelManager* level = StartLevel(s);
        EXPECT_EQ(Count(GameState::GameStart), c.gameStarts);
        EXPECT_EQ(Count(GameState::ComeInPortal), 1u);
        EXPECT_FLOAT_EQ(run->gameSpeed, 9);
        EXPECT_EQ(level->currentState(), LevelState::None) << "no waves in the bonus zone";
        Broadcast(GameState::ComeOutPortal);
        EXPECT_EQ(level->currentState(), LevelState::LevelRun);
        EXPECT_FLOAT_EQ(run->gameSpeed, 5.5f) << "the first wave's speed";
        // The old level gets a frame to go away, so that it doesn't answer the broadcasts of the
        // next pass.
        engine::Object::Destroy(level->gameObject());
        Frame();
    }
}

// The default wave lasts 1 s, so the checks at 0.9 s and 1.1 s straddle its end. With no wave left
// to advance to, the level goes to the boss wait with a full 5 s on the clock, and the 7 written
// into the first wave is never applied.
TEST_F(LevelManagerTest, ASingleWaveEndsInTheBossWaitWithoutChangingTheSpeed) {
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0].gameSpeed = 7;  // only later waves set their speed
    LevelManager* level = StartLevel(s);
    Run(0.9f);
    EXPECT_EQ(level->currentState(), LevelState::LevelRun);
    Run(0.2f);
    EXPECT_EQ(level->currentState(), LevelState::WaitSpawnBoss);
    EXPECT_FLOAT_EQ(level->currentDelaySpawnBoss(), 5);
    EXPECT_FLOAT_EQ(run->gameSpeed, 5);
}

// Two gates hold the wave clock: the 1 s active delay and the first attempt to place a platform.
// At 0.9 s the wave still has its full 70 / 7 = 10 s; shortly after the delay ends, less than a
// tenth of a second has been used.
TEST_F(LevelManagerTest, WaveTimeWaitsForTheActiveDelayAndTheFirstPlatform) {
    GameScripts::LevelSettings s = Settings();
    s.delayActiveTime = 1;
    s.listWaveSetting[0] = Wave(70, 5, {"A"});
    MakePlatform("A", 2);
    LevelManager* level = StartLevel(s);
    Run(0.9f);
    EXPECT_FALSE(level->isLevelStarted());
    EXPECT_FLOAT_EQ(level->listWaveSetting[0].currentWaveDuration, 10);
    EXPECT_FLOAT_EQ(level->currentLevelDuration(), 0);
    Run(0.2f);
    EXPECT_TRUE(level->isLevelStarted());
    float left = level->listWaveSetting[0].currentWaveDuration;
    EXPECT_LT(left, 10);
    EXPECT_GT(left, 9.9f);
    // The wave counts down while the level counts up by the same steps, so 9.95 s left would mean
    // 0.05 s played. The total stays at the sum of the wave lengths.
    EXPECT_NEAR(level->currentLevelDuration(), 10 - left, 1e-4f);
    EXPECT_FLOAT_EQ(level->totalLevelDuration(), 10);
}

// The start point stands in for the last platform until one is placed. The view's right edge is at
// 8, short of 100, so no placement is attempted, and without an attempt the level doesn't count as
// started, even after 3 s.
TEST_F(LevelManagerTest, NoWaveTimeRunsWhileNoPlatformCouldBePlaced) {
    GameScripts::LevelSettings s = Settings();
    s.startGameSpawnPoint = {100, 0};  // the last "platform" never leaves the right edge of the view
    LevelManager* level = StartLevel(s);
    Run(3);
    EXPECT_FALSE(level->isLevelStarted());
    EXPECT_EQ(level->currentState(), LevelState::LevelRun);
    EXPECT_FLOAT_EQ(level->listWaveSetting[0].currentWaveDuration, 1);
}

TEST_F(LevelManagerTest, AWaveWithoutPlatformsStillEndsAndTheNextSetsItsSpeed) {
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting.push_back(Wave(70, 6.5f, {"A"}));
    GameScripts::PlatformController* a = MakePlatform("A", 2);
    LevelManager* level = StartLevel(s);
    Run(0.5f);
    EXPECT_TRUE(level->isLevelStarted()) << "the empty attempt starts the level";
    EXPECT_FALSE(a->isActivePlatform());
    Run(0.6f);
    EXPECT_EQ(level->waveSettingIndex(), 1);
    EXPECT_FLOAT_EQ(run->gameSpeed, 6.5f);
    // Long enough for the running placement delay to end, so the second wave's platform gets its
    // turn.
    Run(1);
    EXPECT_TRUE(a->isActivePlatform());
    EXPECT_EQ(a->transform().position(), (engine::Vec2{kAheadX, -3}));
    EXPECT_FLOAT_EQ(level->lastPlatformActiveSize(), 2);
}

// The wave lasts 100 s, so it can't end during the test. A failed attempt must restart the delay
// without moving either active platform or the remembered last position, or later spacing would be
// measured from a platform that was never placed.
TEST_F(LevelManagerTest, WhenEveryPlatformIsActiveNoneIsPlacedAndTheDelayRestarts) {
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0] = Wave(700, 5, {"A"});
    GameScripts::PlatformController* first = MakePlatform("A", 2);  // both answer to the name
    GameScripts::PlatformController* second = MakePlatform("A", 2);
    first->Spawn({0, 0});
    second->Spawn({1, 0});
    LevelManager* level = StartLevel(s);  // its first frame tries to place a platform
    EXPECT_TRUE(level->isLevelStarted());
    EXPECT_FLOAT_EQ(level->currentDelaySpawnPlatform(), 1);
    EXPECT_EQ(first->transform().position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(second->transform().position(), (engine::Vec2{1, 0}));
    // Still the stage's start point, because nothing has been placed yet.
    EXPECT_EQ(level->spawnPosPlatform, (engine::Vec2{-4, -1}));
    Run(0.5f);
    EXPECT_NEAR(level->currentDelaySpawnPlatform(), 0.5f, 0.02f);
    // Freed halfway through the delay: the platform is not taken at once but at the next attempt,
    // about 1 s after the failed one.
    second->Despawn();
    Run(0.6f);
    EXPECT_TRUE(second->isActivePlatform());
    EXPECT_EQ(second->transform().position(), (engine::Vec2{kAheadX, -3}));
    EXPECT_EQ(first->transform().position(), (engine::Vec2{0, 0}));
}

// Soul boxes and platforms share one turn per frame. The box is due after 5.25 / 7 = 0.75 s,
// before the next platform, and on the frame it appears the platform delay must stand still.
// Platforms of width 0 keep the spacing simple: the last platform's end is its position.
TEST_F(LevelManagerTest, ADueSoulBoxTakesAPlatformsTurnWithoutResettingItsDelay) {
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0] = Wave(700, 5, {"A", "B"});
    GameScripts::SpecialItemSetting soulBox;
    soulBox.rangeSpecialTile = {5.25f, 5.25f};  // due after 0.75 s
    s.specialItemSetting = soulBox;
    MakePlatform("A", 0);
    MakePlatform("B", 0);
    LevelManager* level = StartLevel(s);
    Frame();  // the first platform, at x = 13; the next may come once the view's right edge passes it
    ASSERT_FLOAT_EQ(level->lastPlatformActiveSize(), 0);
    float delayBefore = level->currentDelaySpawnPlatform();
    int frames = 0;
    // The delay is saved before each frame, so when the box appears delayBefore holds the value
    // from just before that frame. The cap of 120 frames turns a box that never comes into a
    // failed assertion instead of an endless loop.
    while (Spawned(PoolKey::SoulBox).empty() && frames++ < 120) {
        delayBefore = level->currentDelaySpawnPlatform();
        ScrollFrame(10);
    }
    ASSERT_EQ(Spawned(PoolKey::SoulBox).size(), 1u);
    EXPECT_FLOAT_EQ(level->currentDelaySpawnPlatform(), delayBefore) << "neither reset nor lowered by the soul box";
    EXPECT_GT(delayBefore, 0.5f);
    EXPECT_LT(delayBefore, 1.f);
    EXPECT_FALSE(level->isCanSpawnSpecialItem());
    engine::Vec2 box = Spawned(PoolKey::SoulBox)[0]->transform().position();
    EXPECT_FLOAT_EQ(box.x, CameraX() + kAheadX);
    EXPECT_FLOAT_EQ(box.y, -3);
    engine::Vec2 lastPlatform = level->spawnPosPlatform;
    // Stops about two frames short of the delay's end: with 0.75 s left that is 45 - 2 = 43
    // frames. Any platform placed by then would mean the box had shortened the wait.
    for (int i = 0; i < static_cast<int>(delayBefore * 60) - 2; ++i) ScrollFrame(10);
    EXPECT_EQ(level->spawnPosPlatform, lastPlatform) << "the platform waits out the rest of its delay";
    for (int i = 0; i < 6; ++i) ScrollFrame(10);  // rounding, and the next soul box may take one more turn
    EXPECT_NE(level->spawnPosPlatform, lastPlatform);
}

// With 3.5 / 7 = 0.5 s between drops, 1.2 s has room for those at 0.5 s and 1.0 s but not for the
// one at 1.5 s.
TEST_F(LevelManagerTest, ItemGroupsDropAheadOfTheViewInTheirHeightRange) {
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0] = Wave(700, 5, {});
    GameScripts::GroupItemSetting group;
    group.rangeItem = {3.5f, 3.5f};  // every 0.5 s
    group.listPoolKey = {PoolKey::ItemMagnet, PoolKey::CoinGroup1};
    s.listGroupItemSetting.push_back(group);
    LevelManager* level = StartLevel(s);
    Run(1.2f);
    // Either key of the group may be chosen for a drop, so only the sum of both is predictable.
    size_t drops = Spawned(PoolKey::ItemMagnet).size() + Spawned(PoolKey::CoinGroup1).size();
    EXPECT_EQ(drops, 2u);
    EXPECT_FLOAT_EQ(level->spawnPosItem.x, kAheadX);
    EXPECT_GE(level->spawnPosItem.y, 0);
    EXPECT_LE(level->spawnPosItem.y, 2);
}

// The boss wait has two parts: its 5 s clock stands still until the last platform is behind the
// view's left edge, then runs down and ends in AwakeBoss. The camera is moved by hand to pick the
// moment the clock starts.
TEST_F(LevelManagerTest, TheBossWakesFiveSecondsAfterTheLastPlatformLeftTheView) {
    engine::Resources::Register("Bosses/Test", [](engine::Transform* parent) {
        return engine::GameObject::Create("Boss", parent);
    });
    GameScripts::LevelSettings s = Settings();
    s.bossTemplatePath = "Bosses/Test";
    // The placement distance of 700 means 100 s between platforms, so exactly one is placed and
    // its end at 15 is the last one to wait for.
    s.listWaveSetting[0] = Wave(7, 5, {"A"}, {700, 700});
    MakePlatform("A", 2);
    auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<GameScripts::CameraController>();
    LevelManager* level = StartLevel(s);
    ASSERT_TRUE(level->boss);
    EXPECT_EQ(level->boss->name(), "Boss");
    Run(1.2f);
    ASSERT_EQ(level->currentState(), LevelState::WaitSpawnBoss);
    Run(2);
    EXPECT_FLOAT_EQ(level->currentDelaySpawnBoss(), 5) << "the platform (13..15) is still in view";
    EXPECT_FALSE(rig->isEventShaking());
    camera->transform().SetPosition({23.5f, 0});  // the view's left edge at 15.5
    Frame();
    EXPECT_TRUE(rig->isEventShaking()) << "the boss is on its way";
    EXPECT_NEAR(rig->durationShakeEventTime(), 10, 0.05f);
    // Together with the frame above this makes about 4.82 s, still under 5; the next 0.2 s crosses
    // it.
    Run(4.8f);
    EXPECT_EQ(Count(GameState::AwakeBoss), 0u);
    Run(0.2f);
    EXPECT_EQ(Count(GameState::AwakeBoss), 1u);
    EXPECT_EQ(level->currentState(), LevelState::None);
}

// The flow must not depend on a boss object: AwakeBoss is sent once even though there is nothing
// to wake. The camera at 10 puts the view's left edge at 2, past the start point at -4, so the
// boss clock isn't held up.
TEST_F(LevelManagerTest, AStageWithoutABossSaysSoAndRunsOnEmpty) {
    engine::LogCapture log;
    camera->transform().SetPosition({10, 0});  // the start point is behind the view: no platform to wait for
    GameScripts::LevelSettings s = Settings();
    s.bossTemplatePath = "Bosses/Missing";
    LevelManager* level = StartLevel(s);
    EXPECT_TRUE(log.Contains("No boss in this stage"));
    EXPECT_FALSE(level->boss);
    // Covers the 1 s wave and the 5 s boss wait, with a second to spare.
    Run(7);
    EXPECT_EQ(Count(GameState::AwakeBoss), 1u);
    Run(2);
    EXPECT_EQ(level->currentState(), LevelState::None);
}

// Follows a boss name from the stage text to a built object: reading puts it under the Bosses/
// path, and the level looks up the builder there. An unknown name is logged and leaves boss empty,
// without stopping the level from being made.
TEST_F(LevelManagerTest, TheBossKindAStageNamesIsBuiltByItsRegisteredBuilderAndAnUnknownOneIsLogged) {
    GameScripts::BossKinds::Register("TestRider", [](engine::Transform* parent) {
        return engine::GameObject::Create("Rider", parent);
    });
    struct Case {
        const char* kind;
        const char* boss;  // the object built, empty for none
    };
    for (const Case& c : {Case{"TestRider", "Rider"}, Case{"NoSuchBoss", ""}}) {
        SCOPED_TRACE(c.kind);
        engine::LogCapture log;
        // The doubled braces are for fmt, which prints them as single ones; the lone pair takes
        // the boss name.
        engine::ContentFile file = engine::ContentFile::FromText(
            "stages/test.json", fmt::format(R"({{"boss": "{}", "waves": [{{"waveLength": 7, "gameSpeed": 5,
                                              "distanceBetweenPlatform": [7, 7]}}]}})", c.kind));
        GameScripts::LevelSettings s = GameScripts::LevelSettings::Read(file);
        // No frame is run before the checks, because the boss is already built while the level is
        // being made.
        LevelManager* level = MakeLevel(s);
        ASSERT_EQ(static_cast<bool>(level->boss), *c.boss != 0);
        if (level->boss) {
            EXPECT_EQ(level->boss->name(), c.boss);
            engine::Object::Destroy(level->boss.get());
        } else {
            EXPECT_TRUE(log.Contains("nothing is registered at Bosses/NoSuchBoss"));
        }
        engine::Object::Destroy(level->gameObject());
        Frame();
    }
}

// Either state starts the same 5 s portal wait. The portal begins hidden behind the view, and when
// the wait ends it is moved ahead and shown; only x changes, so it keeps its own height of 1.5.
TEST_F(LevelManagerTest, BossExploseAndGameEndBothPlaceThePortal) {
    for (GameState end : {GameState::BossExplose, GameState::GameEnd}) {
        auto* portal = engine::GameObject::Create("LevelPortal");
        portal->AddComponent<GameScripts::Bounds2D>();
        portal->transform().SetPosition({-30, 1.5f});
        portal->SetActive(false);
        GameScripts::LevelSettings s = Settings();
        s.levelPortalName = "LevelPortal";
        LevelManager* level = StartLevel(s);
        // Clears the running wave, so that the state seen next can only come from the broadcast.
        level->currentState(LevelState::None);
        Broadcast(end);
        EXPECT_EQ(level->currentState(), LevelState::WaitSpawnLevelPortal);
        EXPECT_FLOAT_EQ(level->currentDelaySpawnLevelPortal(), 5);
        Run(4.9f);
        EXPECT_FALSE(portal->activeSelf());
        Run(0.2f);
        EXPECT_TRUE(portal->activeSelf());
        EXPECT_EQ(portal->transform().position(), (engine::Vec2{kAheadX, 1.5f}));
        EXPECT_EQ(level->currentState(), LevelState::None);
        engine::Object::Destroy(level->gameObject());
        engine::Object::Destroy(portal);
        Frame();
    }
}

// The table sets a state, broadcasts and compares. Rows that expect no change start from a state
// other than None, so a reaction that wrongly cleared the flow would show. PlayerReborn follows
// PlayerDie, which leaves the level active for the checks after the loop.
TEST_F(LevelManagerTest, EveryGameStateHasItsReaction) {
    run->isStartLevel = false;  // the stage starts quietly
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0].gameSpeed = 6;
    LevelManager* level = StartLevel(s);
    struct Case {
        LevelState from;
        GameState state;
        LevelState to;
    } cases[] = {
        {LevelState::None, GameState::GameStart, LevelState::LevelRun},
        {LevelState::LevelRun, GameState::GameRestart, LevelState::None},
        {LevelState::LevelRun, GameState::StartBossBattle, LevelState::BossBattle},
        {LevelState::WaitSpawnBoss, GameState::AwakeBoss, LevelState::None},
        {LevelState::BossBattle, GameState::KilledBoss, LevelState::None},
        {LevelState::LevelRun, GameState::ComeInPortal, LevelState::LevelRun},
        {LevelState::None, GameState::ComeOutPortal, LevelState::LevelRun},
        {LevelState::LevelRun, GameState::SwitchStage, LevelState::LevelRun},
        {LevelState::BossBattle, GameState::BossExplose, LevelState::WaitSpawnLevelPortal},
        {LevelState::LevelRun, GameState::ClearStage, LevelState::LevelRun},
        {LevelState::None, GameState::GameEnd, LevelState::WaitSpawnLevelPortal},
        {LevelState::BossBattle, GameState::PlayerDie, LevelState::BossBattle},
        {LevelState::BossBattle, GameState::PlayerReborn, LevelState::BossBattle},
    };
    for (const Case& c : cases) {
        level->currentState(c.from);
        Broadcast(c.state);
        EXPECT_EQ(level->currentState(), c.to) << "on " << static_cast<int>(c.state);
    }
    EXPECT_FLOAT_EQ(run->gameSpeed, 6) << "ComeOutPortal set the first wave's speed";

    // GameStart alone depends on more than the message: at level 0 it starts the waves, at level 1
    // it leaves the state alone, and the tutorial step overrides both.
    run->level = 1;
    level->currentState(LevelState::None);
    Broadcast(GameState::GameStart);
    EXPECT_EQ(level->currentState(), LevelState::None) << "later stages start their waves after the bonus zone";
    manager->tutorialStep(TutorialStep::GamePlay);
    Broadcast(GameState::GameStart);
    EXPECT_EQ(level->currentState(), LevelState::TutorialMode);
}

// Death pauses the level by making it inactive rather than by changing its state, so the delay
// resumes where it stopped. About half of the 1 s delay is left at death; the full second that
// follows would use it up if the clock still ran.
TEST_F(LevelManagerTest, TheHerosDeathFreezesTheFlowUntilHeIsReborn) {
    GameScripts::LevelSettings s = Settings();
    s.delayActiveTime = 1;
    LevelManager* level = StartLevel(s);
    Run(0.5f);
    Broadcast(GameState::PlayerDie);
    EXPECT_FALSE(level->isLevelActive());
    float delay = level->currentDelayActiveTime();
    Run(1);
    EXPECT_FLOAT_EQ(level->currentDelayActiveTime(), delay);
    Broadcast(GameState::PlayerReborn);
    EXPECT_TRUE(level->isLevelActive());
    Run(0.6f);
    EXPECT_LE(level->currentDelayActiveTime(), 0);
}

// The tutorial step has to be set before the level starts, since it decides the opening state. The
// single wave would be over after 1 s, so still being in the tutorial at 2 s shows that waves
// don't end it, though platforms and the level clock keep going.
TEST_F(LevelManagerTest, TheTutorialRunsUntilItsStepMovesOn) {
    manager->tutorialStep(TutorialStep::GamePlay);
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0] = Wave(7, 5, {"A"});
    GameScripts::PlatformController* a = MakePlatform("A", 2);
    LevelManager* level = StartLevel(s);
    EXPECT_EQ(level->currentState(), LevelState::TutorialMode);
    Run(2);
    EXPECT_EQ(level->currentState(), LevelState::TutorialMode) << "no wave ends the tutorial";
    EXPECT_TRUE(a->isActivePlatform());
    EXPECT_NEAR(level->currentLevelDuration(), 2, 0.05);
    // Leaving the GamePlay step is what ends the tutorial; the level notices within a frame and
    // goes straight to the portal wait, with no boss in between.
    manager->tutorialStep(TutorialStep::OpenShop);
    Frame();
    EXPECT_EQ(level->currentState(), LevelState::WaitSpawnLevelPortal);
}

// A wrong name costs only the object it names: the platform is left out of the wave's list, and
// asking for the absent portal logs a message and returns.
TEST_F(LevelManagerTest, UnknownSceneNamesAreReported) {
    engine::LogCapture log;
    GameScripts::LevelSettings s = Settings();
    s.listWaveSetting[0] = Wave(7, 5, {"Nowhere"});
    s.levelPortalName = "NoPortal";
    LevelManager* level = StartLevel(s);
    EXPECT_TRUE(log.Contains("Stage has no platform named Nowhere"));
    EXPECT_TRUE(log.Contains("Stage has no level portal named NoPortal"));
    level->SpawnLevelPortal();
    EXPECT_TRUE(log.Contains("No level portal in this stage"));
    EXPECT_TRUE(level->listWaveSetting[0].listPlatform.empty());
}

// Restarting goes through a real scene load, so the scene's builder has to be registered first; it
// makes a new level on each load.
TEST_F(LevelManagerTest, ARestartReloadsTheFirstStageWhichStartsTheRunAgain) {
    run_test::RegisterRunScenes([](engine::Scene&) { MakeLevel(Settings()); });
    engine::SceneManager::LoadScene(game::SceneIndex::FirstStage);
    Frame(2);
    run->level = 1;
    // Drops the GameStart of the first load, so that the counts below belong to the restart alone.
    heard.clear();
    run->RestartGame();
    // The reload takes several frames, so the loop waits for GameStart, but for no more than 8
    // frames.
    for (int i = 0; i < 8 && Count(GameState::GameStart) == 0; ++i) Frame();
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::FirstStage);
    EXPECT_EQ(Count(GameState::GameRestart), 1u);
    EXPECT_EQ(Count(GameState::GameStart), 1u);
    // Looked up again because the reload replaces the scene's objects, the earlier level among
    // them.
    auto* level = engine::World::Get().FindObjectOfType<LevelManager>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentState(), LevelState::LevelRun);
    EXPECT_EQ(run->level, 0);
    EXPECT_FALSE(run->isStartLevel);
}

}  // namespace
