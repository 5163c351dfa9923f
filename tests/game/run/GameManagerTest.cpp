/*
 * Covers the manager that outlives scenes: its single instance, the choice of the playing hero,
 * the tutorial step and the achievements. Stored prefs feed the hero and the step, process
 * overrides take precedence over them, and a fake social service records what the manager sends.
 * Sign-in and achievement calls finish some frames later, so those tests run frames before they
 * check. Prefs are written before Create() where the manager has to find them at start-up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PrefKeys.h"
#include "tests/game/run/RunFixture.h"

using engine::GameObject;
using GameScripts::GameManager;
using GameScripts::PlayerName;
using GameScripts::PlayerPrefManager;
using GameScripts::StartBonusItemType;
using GameScripts::TutorialStep;

namespace {

class GameManagerTest : public run_test::RunTest {
protected:
    static GameManager* Create() { return GameObject::Create("GameManager")->AddComponent<GameManager>(); }
};

TEST_F(GameManagerTest, CreationSetsUpTheApplicationOnce) {
    PlayerPrefManager::SetTutorialStep(static_cast<int>(TutorialStep::OpenShop));
    // Set to another value first, so that the 60 below can only come from the manager.
    engine::Application::targetFrameRate = -1;
    // An empty scene is enough, since only the survival of the manager across a load is tested.
    engine::SceneManager::Register(3, "Stage", [](engine::Scene&) {});
    GameManager* manager = Create();
    Frame(2);
    EXPECT_EQ(GameManager::instance.get(), manager);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_TRUE(game::Context::IsInit);
    EXPECT_EQ(social.signIns, 1);
    EXPECT_EQ(manager->tutorialStep(), TutorialStep::OpenShop);
    EXPECT_EQ(manager->playGameCount, 0);

    engine::SceneManager::LoadScene(3);
    Frame();
    EXPECT_EQ(GameManager::instance.get(), manager) << "kept across scene loads";
}

TEST_F(GameManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
    GameManager* first = Create();
    first->bonusItem.Set(StartBonusItemType::Magnet, true);
    first->playGameCount = 3;
    engine::Handle<GameManager> second = Create();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), first);
    EXPECT_TRUE(first->bonusItem.isMagnet);
    EXPECT_EQ(first->playGameCount, 3);
    // The duplicate must not sign in again, so the count stays at the one sign-in of the first
    // manager.
    EXPECT_EQ(social.signIns, 1);
}

TEST_F(GameManagerTest, TheHeroOnTrialPlaysUntilTheTrialIsCleared) {
    PlayerPrefManager::SetLastUnlockedChoosedPlayer(PlayerName::Edger);
    GameManager* manager = Create();
    EXPECT_EQ(manager->playingCharacter(), PlayerName::Edger);
    manager->tryCharacter = PlayerName::Thor;
    EXPECT_EQ(manager->playingCharacter(), PlayerName::Thor);
    // Start health belongs to the hero being played, so Thor's stored 17 is found while he is on
    // trial.
    PlayerPrefManager::SetCurrentHealth(PlayerName::Thor, 17);
    EXPECT_EQ(manager->playerStartHealth(), 17);
    // Raven as tryCharacter stands for no trial, so the stored choice plays again. Raven can
    // therefore not be put on trial.
    manager->tryCharacter = PlayerName::Raven;
    EXPECT_EQ(manager->playingCharacter(), PlayerName::Edger);
}

TEST_F(GameManagerTest, ProcessOverridesAreNeverStored) {
    PlayerPrefManager::SetLastUnlockedChoosedPlayer(PlayerName::Edger);
    PlayerPrefManager::SetTutorialStep(static_cast<int>(TutorialStep::Completed));
    // Set before a manager exists, because the overrides belong to the process and not to an
    // instance.
    GameManager::SetProcessOverrides(PlayerName::Worgen, TutorialStep::GamePlay);
    EXPECT_EQ(GameManager::CurrentPlayingCharacter(), PlayerName::Worgen) << "also before a manager lives";
    GameManager* manager = Create();
    EXPECT_EQ(manager->playingCharacter(), PlayerName::Worgen);
    EXPECT_EQ(manager->tutorialStep(), TutorialStep::GamePlay);
    // While a step is overridden, setting a new one changes only the override. The stored step
    // stays Completed, as checked below.
    manager->tutorialStep(TutorialStep::OpenShop);
    EXPECT_EQ(manager->tutorialStep(), TutorialStep::OpenShop);
    EXPECT_EQ(PlayerPrefManager::GetLastUnlockedChoosedPlayer(), PlayerName::Edger);
    EXPECT_EQ(PlayerPrefManager::GetTutorialStep(), static_cast<int>(TutorialStep::Completed));

    // A new call replaces both overrides. With the step override gone, the setter below writes to
    // the prefs again.
    GameManager::SetProcessOverrides(static_cast<PlayerName>(8), std::nullopt);
    EXPECT_EQ(manager->playingCharacter(), PlayerName::Edger) << "an unknown hero number is ignored";
    manager->tutorialStep(TutorialStep::UpgradeCharacter);
    EXPECT_EQ(PlayerPrefManager::GetTutorialStep(), static_cast<int>(TutorialStep::UpgradeCharacter));
}

TEST_F(GameManagerTest, AStoredStepThatIsNoStepStartsTheTutorial) {
    // Written straight to the prefs, with a number that matches no step. The manager falls back to
    // ClickFight and logs the bad value.
    engine::PlayerPrefs::SetInt(GameScripts::PrefKeys::kTutorialStep, 42);
    engine::LogCapture log;
    EXPECT_EQ(Create()->tutorialStep(), TutorialStep::ClickFight);
    EXPECT_TRUE(log.Contains("Stored tutorial step 42"));
}

TEST_F(GameManagerTest, AchievementProgressIsClampedAndWaitsForSignIn) {
    GameManager* manager = Create();
    Frame(2);  // the start-up sign-in succeeds
    ASSERT_TRUE(engine::Social::IsAuthenticated());
    // Progress is a percentage held within 0 to 100: 150 is sent as 100 and -5 as 0.
    manager->UpdateAchievement("runner", 150);
    manager->UpdateAchievement("runner", -5);
    Frame(2);
    ASSERT_EQ(social.progress.size(), 2u);
    EXPECT_EQ(social.progress[0].second, 100);
    EXPECT_EQ(social.progress[1].second, 0);
}

TEST_F(GameManagerTest, SignedOutAchievementsSignInFirst) {
    // Set before Create(), so that the sign-in at start-up fails as well.
    social.signInSucceeds = false;
    GameManager* manager = Create();
    Frame(2);
    engine::LogCapture log;
    manager->UpdateAchievement("runner", 50);
    manager->ShowAchievement();
    Frame(2);
    EXPECT_TRUE(social.progress.empty());
    EXPECT_EQ(social.achievementScreens, 0);
    EXPECT_TRUE(log.Contains("No Internet connection !"));

    social.signInSucceeds = true;
    manager->UpdateAchievement("runner", 50);
    manager->ShowAchievement();
    Frame(2);
    // Exactly one entry: the update made while signed out was dropped, not queued for the later
    // sign-in.
    ASSERT_EQ(social.progress.size(), 1u);
    EXPECT_EQ(social.progress[0].first, "runner");
    EXPECT_EQ(social.achievementScreens, 1);
}

}  // namespace
