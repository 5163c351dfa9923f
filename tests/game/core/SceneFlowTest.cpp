/*
 * Drives scene changes frame by frame, from a request through the loading screen to the target
 * scene. The fixture registers a menu, a loading scene and a first stage; the two plain ones each
 * hold one named object, so a lookup by name tells which scene is present. The loading scene
 * carries the component that loads the target in the background and falls back to the menu when
 * the target is unknown. The last tests cover the component that removes its object on restart and
 * the one-time start-up of the game context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Social.h"
#include "game/core/Context.h"
#include "game/core/DestroyOnRestartGame.h"
#include "game/core/LoadingScene.h"
#include "game/core/MessageManager.h"
#include "game/core/SceneIndex.h"

using engine::GameObject;
using engine::SceneManager;
using game::LoadingScene;
using game::SceneIndex;

namespace {

void StepFrame() {
    engine::World::Get().Frame(1 / 60.f);
}
// Gives -100 when no scene is active instead of following a null pointer, so the waiting loops can
// simply step on.
int ActiveIndex() {
    return SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->buildIndex() : -100;
}

class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes a scene loader that creates a single object with the given name. The name is
        // captured by value because the loader runs long after this call.
        auto marker = [](const char* name) { return [name](engine::Scene&) { GameObject::Create(name); }; };
        SceneManager::Register(SceneIndex::MainMenu, "Menu", marker("menu"));
        SceneManager::Register(SceneIndex::Loading, "Loading", [](engine::Scene&) {
            GameObject::Create("loading")->AddComponent<LoadingScene>();
        });
        SceneManager::Register(SceneIndex::FirstStage, "Stage1", marker("stage1"));
    }
    void TearDown() override {
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
    }
};

TEST_F(SceneFlowTest, LoadSceneGoesThroughTheLoadingScene) {
    SceneManager::LoadScene(SceneIndex::MainMenu);
    StepFrame();
    ASSERT_EQ(ActiveIndex(), SceneIndex::MainMenu);

    LoadingScene::LoadScene(SceneIndex::FirstStage);
    // A requested load takes effect in the next frame, which also removes the old scene's objects.
    StepFrame();
    EXPECT_EQ(ActiveIndex(), SceneIndex::Loading);
    EXPECT_EQ(engine::World::Get().Find("menu"), nullptr);

    StepFrame();  // the loading screen starts its background load, activation held back
    auto* loading = engine::World::Get().FindObjectOfType<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->loadingAsync, nullptr);
    // While this is false the target may load but not take over, so the loading scene is still the
    // active one.
    EXPECT_FALSE(loading->loadingAsync->allowSceneActivation);
    EXPECT_EQ(ActiveIndex(), SceneIndex::Loading);

    // Bounded at five frames, so a load that gets stuck fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 5 && ActiveIndex() != SceneIndex::FirstStage; ++i) StepFrame();
    EXPECT_EQ(ActiveIndex(), SceneIndex::FirstStage);
    EXPECT_NE(engine::World::Get().Find("stage1"), nullptr);
    EXPECT_EQ(engine::World::Get().FindObjectOfType<LoadingScene>(), nullptr);
    // The requested index is still readable after the loading scene itself has gone.
    EXPECT_EQ(LoadingScene::loadingScene, SceneIndex::FirstStage);
}

TEST_F(SceneFlowTest, LoadingScreenWaitsNoLongerThanNeededWhenTimeIsFrozen) {
    // With the time scale at 0 the countdown never runs out: the load reaching 90 % alone lets it through.
    LoadingScene::LoadScene(SceneIndex::FirstStage);
    engine::Time::timeScale = 0;
    for (int i = 0; i < 6 && ActiveIndex() != SceneIndex::FirstStage; ++i) StepFrame();
    EXPECT_EQ(ActiveIndex(), SceneIndex::FirstStage);
}

TEST_F(SceneFlowTest, AnUnregisteredSceneIsLoggedAndTheLoadingScreenGoesOnToTheMenu) {
    engine::LogCapture log;
    constexpr int kNowhere = 6;
    // If index 6 were ever registered, this test would no longer cover the failure path. The log
    // text checked below contains the number too, so change both together.
    ASSERT_FALSE(SceneManager::IsRegistered(kNowhere));
    LoadingScene::LoadScene(kNowhere);
    // Eight frames leave room for the loading scene, the failed request and the change to the
    // menu.
    for (int i = 0; i < 8 && ActiveIndex() != SceneIndex::MainMenu; ++i) StepFrame();
    EXPECT_EQ(ActiveIndex(), SceneIndex::MainMenu) << "never left on the loading screen";
    EXPECT_NE(engine::World::Get().Find("menu"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 6 is not registered"));
}

TEST_F(SceneFlowTest, DestroyOnRestartGameGoesOnRestartOnly) {
    using CustomMessage::MessageManager;
    using CustomMessage::MessageName;
    using GameScripts::GameState;
    GameObject* go = GameObject::Create("boss");
    go->AddComponent<game::DestroyOnRestartGame>();
    engine::Handle<GameObject> handle = go;
    // The same message with a different state: the component must look at the state and not react
    // to each broadcast.
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerDie);
    StepFrame();
    EXPECT_TRUE(handle);
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameRestart);
    StepFrame();
    EXPECT_FALSE(handle);
    // The destroyed component must have taken its listener off the bus, or the next broadcast
    // would call into a dead object.
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 0u);
}

// A sign-in service that succeeds at once and counts how often it is asked.
class CountingSocial : public engine::SocialProvider {
public:
    // Keeps a reference to the caller's counter, so that counter must outlive the provider.
    explicit CountingSocial(int& requests) : _requests(requests) {}
    void Authenticate(Result done) override {
        ++_requests;
        done(true);
    }
    void ReportProgress(const std::string&, double, Result) override {}
    void ReportScore(const std::string&, int64_t, Result) override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

private:
    int& _requests;
};

TEST_F(SceneFlowTest, ContextSignsInOnceAndKeepsRunningInBackground) {
    int requests = 0;
    engine::Social::SetProvider(std::make_unique<CountingSocial>(requests));
    // Both flags are static and may be left over from earlier code; cleared, they show what Init
    // does by itself.
    game::Context::IsInit = false;
    engine::Application::runInBackground = false;
    engine::LogCapture log;
    game::Context::Init();
    game::Context::Init();
    // Steps a few frames before checking, so that a late result or a repeated request would be
    // seen too.
    for (int i = 0; i < 3; ++i) StepFrame();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(game::Context::IsInit);
    EXPECT_TRUE(engine::Application::runInBackground);
    EXPECT_TRUE(log.Contains("Social sign-in: true"));
    engine::MainThread::Clear();
    // Removes the provider while the local counter it refers to still exists.
    engine::Social::SetProvider(nullptr);
}

}  // namespace
