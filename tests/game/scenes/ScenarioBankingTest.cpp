// The coins of a run paid into the stored progress, twice over, as the run goes on and ends.
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

class ScenarioBankingTest : public ScenarioTest {
protected:
    static constexpr int kBalance = 100;  // what earlier runs left in the store

    // A line of coins across the hero's path, starting a little ahead of him.
    static void CoinsAhead(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(
                Place("Items/Coin", heroPosition() + engine::Vec2{3.f + 0.8f * static_cast<float>(i), 0.8f}));
    }
};

TEST_F(ScenarioBankingTest, SevenCoinsBankFourteenAtDeathAndThreeMoreBankSixAtRestart) {
    Store([] { GameScripts::PlayerPrefManager::SetCoin(kBalance); });
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    CoinsAhead(7);
    ASSERT_TRUE(RunUntil([] { return run().coinCount == 7; }, 180));
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance) << "nothing is paid in while the run goes on";

    // Death: the coins are paid in when the panels would open, 2 s on. A rebirth (what the rebirth panel
    // sends) meanwhile keeps the run going.
    ASSERT_TRUE(HurtDownTo(0));
    ASSERT_TRUE(health().isDeath());
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::RebornPlayer);
    ASSERT_TRUE(RunUntil([] { return run().savedCoin > 0; }, 400));
    EXPECT_EQ(run().savedCoin, 14);
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 14) << "written through to the store at once";
    EXPECT_EQ(Count(GameState::PlayerReborn), 1);
    Seconds(1);
    EXPECT_EQ(Count(GameState::GameRestart), 0) << "the reborn hero runs on";
    EXPECT_EQ(run().coinCount, 7);

    QuietStage();
    CoinsAhead(3);
    ASSERT_TRUE(RunUntil([] { return run().coinCount == 10; }, 180));
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    EXPECT_EQ(Count(GameState::GameRestart), 1);
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 14 + 6) << "only what came since the last payment";
    EXPECT_EQ(run().coinCount, 0);
    EXPECT_EQ(run().savedCoin, 0);

    // Leaving the application pays in nothing twice.
    Shutdown();
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + 20);
}

}  // namespace
