/*
 * Checks a component that lights at most one of several effect objects at random. The fixture
 * gives it three child objects and counts the active ones after every choice. One test asks for a
 * choice directly, the other through the GameStateChange broadcast.
 */
#include <set>

#include "SceneryFixture.h"
#include "game/run/RandomEvironmentEfx.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using engine::GameObject;
using GameScripts::GameState;
using GameScripts::RandomEvironmentEfx;

namespace {

class RandomEvironmentEfxTest : public scenery_test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        GameObject* root = GameObject::Create("Environment");
        efx = root->AddComponent<RandomEvironmentEfx>();
        for (int i = 0; i < 3; ++i) efx->arrEfxEnvironment.emplace_back(GameObject::Create("Efx", &root->transform()));
    }
    // Counts from the objects themselves rather than from currentEfx(), so the two can be checked
    // against each other.
    int Shown() const {
        int n = 0;
        for (auto& e : efx->arrEfxEnvironment) n += e->activeSelf() ? 1 : 0;
        return n;
    }
    RandomEvironmentEfx* efx = nullptr;
};

TEST_F(RandomEvironmentEfxTest, ShowsOneEffectOrNoneAndEachChoiceComesUp) {
    // The set drops repeats, so after 60 rounds it holds the distinct picks alone, with -1 for a
    // round that showed nothing.
    std::set<int> picks;
    for (int round = 0; round < 60; ++round) {
        efx->RandomEfxEnvironment();
        int pick = efx->currentEfx();
        picks.insert(pick);
        EXPECT_EQ(Shown(), pick < 0 ? 0 : 1);
        if (pick >= 0) {
            EXPECT_TRUE(efx->arrEfxEnvironment[static_cast<size_t>(pick)]->activeSelf());
        }
    }
    EXPECT_EQ(picks, (std::set<int>{-1, 0, 1, 2}));
}

TEST_F(RandomEvironmentEfxTest, PicksOnTheStatesThatStartAStretchOfRunning) {
    for (GameState state : {GameState::GameStart, GameState::GameRestart, GameState::ComeOutPortal}) {
        // All three are lit first, so a count of 1 or 0 afterwards can come only from a new
        // choice.
        for (auto& e : efx->arrEfxEnvironment) e->SetActive(true);
        MessageManager::Broadcast(MessageName::GameStateChange, state);
        EXPECT_LE(Shown(), 1) << static_cast<int>(state);
    }
    // Lit again, so that 3 still showing means AwakeBoss made no choice.
    for (auto& e : efx->arrEfxEnvironment) e->SetActive(true);
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::AwakeBoss);
    EXPECT_EQ(Shown(), 3);
}

}  // namespace
