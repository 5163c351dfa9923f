// The stage bosses in the real game: the wake-up and entrance, the battle, the kill with its slow motion and
// score, the hero falling mid-entrance, and the final boss ending the game.
#include "engine/core/Time.h"
#include "game/audio/MusicPlay.h"
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossAppearState.h"
#include "game/enemies/BossGonnaDie.h"
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossWaitState.h"
#include "game/run/BossKinds.h"
#include "game/run/GameConstant.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::TrackingPropertyName;

namespace {

class ScenarioBossTest : public ScenarioTest {
protected:
    static void Broadcast(GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }
    // The stage's own boss, as the level flow made it.
    static GameScripts::BaseBoss* StageBoss() {
        engine::GameObject* boss = level()->boss.get();
        return boss ? boss->GetComponent<GameScripts::BaseBoss>() : nullptr;
    }
    // Another stage's boss, made in this stage in place of its own; it waits hidden like the stage's.
    GameScripts::BaseBoss* SwapBoss(const std::string& name) {
        if (engine::GameObject* own = level()->boss.get()) engine::Object::Destroy(own);
        engine::GameObject* copy = Place(GameScripts::BossKinds::PathOf(name), {});
        Frame();  // started: hidden in the camera rig, waiting
        return copy ? copy->GetComponent<GameScripts::BaseBoss>() : nullptr;
    }
    // Wakes the boss as the level flow does at the end of the waves, and waits for its battle.
    bool WakeAndWaitForBattle() {
        Broadcast(GameState::AwakeBoss);
        return RunUntilState(GameState::StartBossBattle, 60 * 8);
    }
    static bool Kill(GameScripts::BaseBoss& boss) { return boss.health->TakenDamage(boss.health->currentHealth()); }
    static std::string Tune() {
        const auto* music = engine::World::Get().FindObjectOfType<game::MusicPlay>();
        return music ? music->tune() : std::string();
    }
    static bool BossBarShown() { return hud().bossHealthBar && hud().bossHealthBar->gameObject()->activeSelf(); }
};

TEST_F(ScenarioBossTest, TheBossRefusesHitsDuringItsEntranceAndFightsOnceItIsOver) {
    ASSERT_TRUE(Boot());
    QuietStage();
    GameScripts::BaseBoss* boss = StageBoss();
    ASSERT_TRUE(boss) << "stage 1 names its boss";
    EXPECT_NE(dynamic_cast<GameScripts::BossHorseMan*>(boss), nullptr);
    EXPECT_FALSE(boss->gameObject()->activeSelf()) << "hidden until woken";
    EXPECT_FALSE(BossBarShown());

    Broadcast(GameState::AwakeBoss);
    Frame();
    ASSERT_TRUE(boss->gameObject()->activeSelf());
    EXPECT_EQ(boss->fsm.currentState, boss->appearState.get());
    const int full = boss->health->currentHealth();
    long hitsTried = 0;
    while (boss->fsm.currentState == boss->appearState.get() && hitsTried < 60 * 10) {
        EXPECT_FALSE(boss->health->TakenDamage(1)) << "no hit lands during the entrance";
        Frame();
        ++hitsTried;
    }
    EXPECT_EQ(boss->health->currentHealth(), full);
    EXPECT_EQ(Count(GameState::StartBossBattle), 1) << "the entrance ends in the battle";
    EXPECT_TRUE(BossBarShown());
    EXPECT_EQ(level()->currentState(), GameScripts::LevelManager::LevelState::BossBattle);
    EXPECT_TRUE(boss->health->TakenDamage(1)) << "the battle is on";
    EXPECT_FLOAT_EQ(hud().bossHealthBar->imgHealthBar->fillAmount,
                    static_cast<float>(full - 1) / static_cast<float>(full));

    // A second wake-up changes nothing for a boss that is up.
    Broadcast(GameState::AwakeBoss);
    Frame();
    EXPECT_EQ(Count(GameState::StartBossBattle), 1);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::WakeUpBossCount).size(), 1u);
    EXPECT_EQ(ReportsOf(TrackingPropertyName::WakeUpBossSlenderCount).size(), 1u) << "the rider counts for it";
}

TEST_F(ScenarioBossTest, AKillIsWorthAHundredAndSlowsTimeForPointSevenSecondsOfGameTime) {
    ASSERT_TRUE(Boot());
    QuietStage();
    GameScripts::BaseBoss* boss = StageBoss();
    ASSERT_TRUE(boss);
    ASSERT_TRUE(WakeAndWaitForBattle());
    EXPECT_EQ(Tune(), "MusicBoss") << "the battle has its own tune";
    const int kills = run().bossKillCount;
    const int score = run().GetTotalScore();
    const int combo = run().comboScore();
    ASSERT_TRUE(Kill(*boss));
    EXPECT_EQ(run().bossKillCount, kills + 1);
    EXPECT_EQ(run().GetTotalScore() - score, GameScripts::GameConstant::scorePerBossKill + run().comboScore() - combo)
        << "the kill's hundred, besides the blow's combo";
    EXPECT_EQ(Count(GameState::KilledBoss), 1) << "at once";
    EXPECT_FLOAT_EQ(engine::Time::timeScale, GameScripts::BossGonnaDie::kBulletTimeScale);
    EXPECT_FALSE(BossBarShown());
    EXPECT_EQ(Tune(), "MusicStage") << "the stage's tune is back";
    EXPECT_EQ(ReportsOf(TrackingPropertyName::KillBossCount).size(), 1u);

    float slowGameTime = 0;
    int slowFrames = 0;
    while (engine::Time::timeScale < 1 && slowFrames < 600) {
        Frame();
        slowGameTime += engine::Time::deltaTime;
        ++slowFrames;
    }
    // The frame that ends the slow motion is the last one run slowly.
    EXPECT_NEAR(slowGameTime, GameScripts::BossGonnaDie::kBulletTime, kFrame * 0.35f + 1e-3f);
    EXPECT_NEAR(static_cast<float>(slowFrames) * kFrame, 2.f, 2 * kFrame) << "2 s of real time";
    EXPECT_EQ(Count(GameState::BossExplose), 0) << "not before the drift";
    const long killed = frames();
    ASSERT_TRUE(RunUntilState(GameState::BossExplose, 60 * 15));
    EXPECT_GE(FrameOf(GameState::BossExplose) - killed, 4 * 60) << "at least 4 s of drift";
    EXPECT_FALSE(ActiveCopies("Efx_HorseMan_Die").empty()) << "the rider's death effect";
    EXPECT_EQ(level()->currentState(), GameScripts::LevelManager::LevelState::WaitSpawnLevelPortal);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ScenarioBossTest, AHeroWhoFallsDuringTheEntranceFindsTheBattleStartingWhenHeIsReborn) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    GameScripts::BaseBoss* boss = StageBoss();
    ASSERT_TRUE(boss);
    Broadcast(GameState::AwakeBoss);
    Frame();
    ASSERT_TRUE(HurtDownTo(0));
    ASSERT_EQ(Count(GameState::StartBossBattle), 0) << "he fell before the entrance was over";
    EXPECT_EQ(boss->fsm.currentState, boss->waitState.get()) << "the boss parks while he is down";
    EXPECT_FALSE(boss->isImmuneDamage());
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::RebornPlayer);
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 60 * 6));
    EXPECT_EQ(Count(GameState::StartBossBattle), 1) << "the battle starts after the rebirth";
    EXPECT_TRUE(BossBarShown());
    EXPECT_EQ(level()->currentState(), GameScripts::LevelManager::LevelState::BossBattle);
}

TEST_F(ScenarioBossTest, LilithsDeathEndsTheGameWithoutAnExplosion) {
    ASSERT_TRUE(Boot());
    QuietStage();
    GameScripts::BaseBoss* lilith = SwapBoss("Lilith");
    ASSERT_TRUE(lilith);
    ASSERT_NE(dynamic_cast<GameScripts::BossLilith*>(lilith), nullptr);
    ASSERT_TRUE(WakeAndWaitForBattle());
    ASSERT_TRUE(Kill(*lilith));
    EXPECT_EQ(Count(GameState::KilledBoss), 1);
    // 2 s of slow motion, at least 4 s of drift, 5 s of waiting, then back to where she came in.
    ASSERT_TRUE(RunUntilState(GameState::GameEnd, 60 * 25));
    EXPECT_EQ(Count(GameState::BossExplose), 0);
    EXPECT_TRUE(lilith->transform().parent()) << "she stays with the view";
    EXPECT_EQ(level()->currentState(), GameScripts::LevelManager::LevelState::WaitSpawnLevelPortal);
}

}  // namespace
