// When the process of a played run stops: at a woken boss that is not built, unless a script stands in for
// it, and after the end scene has closed the run.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/MessageManager.h"
#include "game/run/GameController.h"
#include "game/run/LevelManager.h"
#include "game/session/GameBoot.h"
#include "game/session/RunTally.h"

namespace {

using GameScripts::GameState;

class RunTallyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameBoot::ResetProcess();
        engine::GameObject::Create("Stage")->AddComponent<GameScripts::LevelManager>();  // no boss
        engine::World::Get().Frame(1 / 60.f);
    }
    void TearDown() override { game::GameBoot::ResetProcess(); }
    static void Broadcast(GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }
};

TEST_F(RunTallyTest, AWokenBossThatIsNotBuiltEndsTheContentUnlessAScriptStandsInForIt) {
    for (bool scripted : {false, true}) {
        game::RunTally tally(1, 0, scripted);
        Broadcast(GameState::GameStart);
        ASSERT_TRUE(tally.BeforeFrame());
        Broadcast(GameState::AwakeBoss);
        EXPECT_EQ(tally.BeforeFrame(), scripted) << (scripted ? "scripted" : "bot alone");
        EXPECT_EQ(tally.finishedRuns(), scripted ? 0 : 1);
    }
}

TEST_F(RunTallyTest, TheEndSceneClosingTheRunEndsItAndTheProcess) {
    game::RunTally tally(1, 0, true);
    auto* run = engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
    Broadcast(GameState::GameStart);
    Broadcast(GameState::GameEnd);
    ASSERT_TRUE(tally.BeforeFrame()) << "the run goes on to the end scene";
    EXPECT_EQ(tally.finishedRuns(), 0);
    run->EndGame();  // what the end scene does when it is made
    engine::World::Get().Frame(1 / 60.f);
    EXPECT_FALSE(tally.BeforeFrame());
    EXPECT_EQ(tally.finishedRuns(), 1);
}

}  // namespace
