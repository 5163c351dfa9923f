// The portals between zones on their own: when the stage portal counts as in view, who may take a portal,
// what a bonus zone's end and the stage portal do when the hero enters, and the jump to the first stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/run/EndBonusZonePortal.h"
#include "game/run/EndTutorialZonePortal.h"
#include "game/run/LevelPortal.h"
#include "game/run/LoadZoneScene.h"
#include "game/run/ZoneMusic.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/RunScenes.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameState;
using GameScripts::TrackingPropertyName;

namespace {

// Kept outside the fixture because the listener is a plain function, which has no test object to
// write to.
std::vector<GameState> heard;
void Hear(GameState state) { heard.push_back(state); }
size_t Count(GameState state) { return static_cast<size_t>(std::count(heard.begin(), heard.end(), state)); }

class StagePortalTest : public run_test::RunTest {
protected:
    static constexpr int kNextZone = 5;

    void SetUp() override {
        RunTest::SetUp();
        // The list outlives a test, so states heard in an earlier one are dropped here.
        heard.clear();
        // Comes after the base SetUp, which would remove the listener with the rest of the bus,
        // and before the controller exists, so nothing it announces is missed.
        MessageManager::AddListener(MessageName::GameStateChange, CustomMessage::Callback<GameState>(&Hear));
        // The templates come before the controller, since its hero is used right after it is
        // created.
        run_test::RegisterHeroes();
        manager = run_test::CreateManager();
        run = run_test::CreateController();
        // The registered hero has a PlayerController but no collider, and a portal is entered with
        // a collider.
        run->hero()->AddComponent<engine::BoxCollider2D>();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->tag = "MainCamera";
        // A collider on an object that is not the hero, to try the portals with.
        ally = engine::GameObject::Create("Clone")->AddComponent<engine::BoxCollider2D>();
        engine::SceneManager::Register(kNextZone, "Next", [](engine::Scene&) { engine::GameObject::Create("next"); });
        // One frame lets the new objects start before a test begins.
        Frame();
    }
    template <typename T>
    T* MakePortal(float x) {
        // Portals stand at the given x; their height plays no part in these tests, which call the
        // trigger directly.
        engine::GameObject* go = engine::GameObject::Create("Portal");
        go->transform().SetPosition({x, -3});
        return go->AddComponent<T>();
    }
    engine::Collider2D& Hero() { return *run->hero()->GetComponent<engine::BoxCollider2D>(); }
    void MoveCamera(float x) { camera->transform().SetPosition({x, 0}); }

    GameScripts::GameManager* manager = nullptr;
    GameScripts::GameController* run = nullptr;
    engine::Camera* camera = nullptr;
    engine::BoxCollider2D* ally = nullptr;
};

// The portal is at x = 13 and must be 2 inside the right edge, which lies 8 beyond the camera. So
// the clear comes when camera + 8 passes 15: at 6.9 the edge is at 14.9 and nothing happens, at
// 7.1 it is at 15.1. The steps to 12 and 30 show that it is not announced again.
TEST_F(StagePortalTest, AStagePortalAnnouncesTheClearOnceItIsOffsetInsideTheRightEdgeAndNeverAgain) {
    // The positions below are worked out from this half width, so another value would make the
    // table meaningless.
    ASSERT_FLOAT_EQ(camera->halfWidth(), 8);
    auto* portal = MakePortal<GameScripts::LevelPortal>(0 + 8 + 5);  // 5 beyond the right edge
    portal->offsetX = 2;
    const struct {
        float cameraX;
        size_t clears;
    } steps[] = {{0, 0}, {6.9f, 0}, {7.1f, 1}, {12, 1}, {30, 1}};
    for (const auto& step : steps) {
        MoveCamera(step.cameraX);
        Frame();
        EXPECT_EQ(Count(GameState::ClearStage), step.clears) << "camera at " << step.cameraX;
    }
    EXPECT_TRUE(portal->inSpawnPos());
    EXPECT_EQ(run->level, 1) << "the run counts the stage once";
}

TEST_F(StagePortalTest, OnlyTheHeroTakesAPortalAndHisFirstEntryCountsOnce) {
    auto* portal = MakePortal<GameScripts::LevelPortal>(3);
    portal->nextZone = kNextZone;
    auto* zoneEnd = MakePortal<GameScripts::EndBonusZonePortal>(3);
    Frame();
    // The trigger is called by hand, so no physics step or overlap is needed.
    portal->OnTriggerEnter2D(*ally);
    zoneEnd->OnTriggerEnter2D(*ally);
    EXPECT_EQ(Count(GameState::SwitchStage), 0u) << "a helper figure is no way out";
    EXPECT_EQ(Count(GameState::ComeOutPortal), 0u);
    EXPECT_FALSE(zoneEnd->endBonusZone());

    // The second entry must change nothing: the counts below stay at one for each portal.
    for (int i = 0; i < 2; ++i) {
        portal->OnTriggerEnter2D(Hero());
        zoneEnd->OnTriggerEnter2D(Hero());
    }
    EXPECT_EQ(Count(GameState::SwitchStage), 1u);
    EXPECT_EQ(Count(GameState::ComeOutPortal), 1u);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).size(), 1u);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).front().value, 1);
    EXPECT_EQ(adverts.interstitials, 2) << "one for the zone's end, one for the portal";
    // The recording provider never reports an interstitial as closed, so the flag is still set
    // here.
    EXPECT_TRUE(manager->isAdShowing);
}

TEST_F(StagePortalTest, WithNoInterstitialTheStagePortalStillLoadsTheNextScene025SecondsAfterTheHeroEnters) {
    // Set before the hero enters, since availability is asked for at that moment.
    adverts.interstitialReady = false;
    auto* portal = MakePortal<GameScripts::LevelPortal>(3);
    portal->nextZone = kNextZone;
    Frame();
    // Taken as a baseline, so the check below sees just the call the portal causes.
    const int initialized = adverts.initialize;  // the run's start set the service up once already
    portal->OnTriggerEnter2D(Hero());
    EXPECT_EQ(adverts.initialize, initialized + 1) << "asked to load one for next time";
    EXPECT_EQ(adverts.interstitials, 0);
    EXPECT_FALSE(manager->isAdShowing);
    // 0.2 s are 12 frames, short of the 0.25 s delay; 6 more bring it to 0.3 s, past it.
    Run(0.2f);
    EXPECT_NE(run_test::ActiveScene(), kNextZone);
    Run(0.1f);
    EXPECT_EQ(run_test::ActiveScene(), kNextZone);
}

TEST_F(StagePortalTest, TheTutorialsPortalLeavesTheRunForTheMenuWithoutAnAdvert) {
    // The way back to the menu needs registered scenes to load.
    run_test::RegisterRunScenes();
    auto* portal = MakePortal<GameScripts::EndTutorialZonePortal>(3);
    Frame();
    portal->OnTriggerEnter2D(Hero());
    EXPECT_EQ(Count(GameState::SwitchStage), 1u);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::RunThroughPortalCount).size(), 1u);
    EXPECT_EQ(adverts.interstitials, 0);
    // Makes sure there is a run to leave; otherwise the check at the end would pass without
    // proving anything.
    ASSERT_TRUE(GameScripts::GameController::instance);
    // Waits for as long as the change of scene takes, but at most 120 frames (2 s), so a failure
    // ends the test instead of hanging it.
    for (int i = 0; i < 120 && run_test::ActiveScene() != game::SceneIndex::MainMenu; ++i) Frame();
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::MainMenu);
    EXPECT_FALSE(GameScripts::GameController::instance) << "the tutorial run is over";
}

TEST_F(StagePortalTest, TheZoneLoaderGoesStraightToTheFirstStage) {
    run_test::RegisterRunScenes();
    // A scene made for this test alone, holding nothing but the loader.
    engine::SceneManager::Register(40, "Zones", [](engine::Scene&) {
        engine::GameObject::Create("zones")->AddComponent<GameScripts::LoadZoneScene>();
    });
    engine::SceneManager::LoadScene(40);
    // Room for two loads in a row: this scene, then the one its loader asks for.
    Frame(3);
    EXPECT_EQ(run_test::ActiveScene(), game::SceneIndex::FirstStage);
}

TEST_F(StagePortalTest, TheStageTunePlaysInTheWavesTheBonusTuneInTheZoneAndTheBossTuneInTheFight) {
    using GameScripts::ZoneMusic;
    auto* music = engine::GameObject::Create("ZoneMusic")->AddComponent<ZoneMusic>();
    // -1 means that no tune has been chosen, which holds until the first state arrives.
    EXPECT_EQ(music->playing(), -1);
    // The rows build on each other and their order matters: PlayerDie keeps the boss tune because
    // the fight came just before, and KilledBoss then has a boss tune to change back from.
    const struct {
        GameState state;
        int tune;
    } steps[] = {{GameState::GameStart, ZoneMusic::kStageTune},     {GameState::ComeInPortal, ZoneMusic::kBonusTune},
                 {GameState::ComeOutPortal, ZoneMusic::kStageTune}, {GameState::StartBossBattle, ZoneMusic::kBossTune},
                 {GameState::PlayerDie, ZoneMusic::kBossTune},      {GameState::KilledBoss, ZoneMusic::kStageTune}};
    for (const auto& step : steps) {
        MessageManager::Broadcast(MessageName::GameStateChange, step.state);
        EXPECT_EQ(music->playing(), step.tune) << GameScripts::EnumName(step.state);
    }
}

}  // namespace
