// The stage bosses in the real game: the wake-up and entrance, the battle, the kill with its slow motion and
// score, the hero falling mid-entrance, and the final boss ending the game.
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/audio/MusicPlay.h"
#include "game/enemies/BaseBoss.h"
#include "game/enemies/BossAppearState.h"
#include "game/enemies/BossGonnaDie.h"
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossLilithRangeAttackType1.h"
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossSlender.h"
#include "game/enemies/BossSlenderRangeAttack.h"
#include "game/enemies/BossWaitState.h"
#include "game/run/BossKinds.h"
#include "game/run/GameConstant.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::TrackingPropertyName;

namespace {

// Each test boots the game, quiets the stage and then drives the boss by broadcasting states or by
// switching its state machine, instead of playing through the waves. Another stage's boss has to
// be swapped in before the wake-up, and hits count only once the battle has started.
class ScenarioBossTest : public ScenarioTest {
protected:
    static void Broadcast(GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }
    // The stage's own boss, as the level flow made it.
    static GameScripts::BaseBoss* StageBoss() {
        // Null when the level has no boss, and also when the object lacks a BaseBoss.
        engine::GameObject* boss = level()->boss.get();
        return boss ? boss->GetComponent<GameScripts::BaseBoss>() : nullptr;
    }
    // Another stage's boss, made in this stage in place of its own; it waits hidden like the stage's.
    GameScripts::BaseBoss* SwapBoss(const std::string& name) {
        // The stage's own boss goes first, so that the copy alone is left to answer the wake-up.
        if (engine::GameObject* own = level()->boss.get()) engine::Object::Destroy(own);
        engine::GameObject* copy = Place(GameScripts::BossKinds::PathOf(name), {});
        Frame();  // started: hidden in the camera rig, waiting
        return copy ? copy->GetComponent<GameScripts::BaseBoss>() : nullptr;
    }
    // Wakes the boss as the level flow does at the end of the waves, and waits for its battle.
    bool WakeAndWaitForBattle() {
        Broadcast(GameState::AwakeBoss);
        // Gives up after 480 frames and returns false, so callers assert on it before they touch
        // the battle.
        return RunUntilState(GameState::StartBossBattle, 60 * 8);
    }
    // A blow of exactly the health that is left. It returns false when the boss refuses the hit,
    // as it does during the entrance, so the battle has to be on.
    static bool Kill(GameScripts::BaseBoss& boss) { return boss.health->TakenDamage(boss.health->currentHealth()); }
    static std::string Tune() {
        const auto* music = engine::World::Get().FindObjectOfType<game::MusicPlay>();
        return music ? music->tune() : std::string();
    }
    // A bar that does not exist counts as not shown.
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
    // Each turn checks the state, tries a hit and then runs a frame, so no hit is tried after the
    // entrance is over. The cap of 600 frames ends the loop if the boss never leaves it.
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
    // One point of damage shows on the bar straight away: from 200 it would stand at 199/200, or
    // 0.995.
    EXPECT_FLOAT_EQ(hud().bossHealthBar->imgHealthBar->fillAmount,
                    static_cast<float>(full - 1) / static_cast<float>(full));

    // A second wake-up changes nothing for a boss that is up.
    Broadcast(GameState::AwakeBoss);
    Frame();
    EXPECT_EQ(Count(GameState::StartBossBattle), 1);
    // Read after the second wake-up, so the single report shows that waking a boss who is up is
    // not counted again.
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
    // Noted before the blow, because the blow itself can raise the combo. If that goes up by 1,
    // the total has to rise by 101.
    const int kills = run().bossKillCount;
    const int score = run().GetTotalScore();
    const int combo = run().comboScore();
    ASSERT_TRUE(Kill(*boss));
    // No frame has run since the blow, so the count, the message, the slow motion, the bar and the
    // tune have all changed within the hit itself.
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
        // deltaTime is scaled, so this adds up game time, while the number of frames gives real
        // time. At a scale of 0.35, 0.7 s of game time takes 2 s, or 120 frames.
        slowGameTime += engine::Time::deltaTime;
        ++slowFrames;
    }
    // The frame that ends the slow motion is the last one run slowly.
    EXPECT_NEAR(slowGameTime, GameScripts::BossGonnaDie::kBulletTime, kFrame * 0.35f + 1e-3f);
    EXPECT_NEAR(static_cast<float>(slowFrames) * kFrame, 2.f, 2 * kFrame) << "2 s of real time";
    EXPECT_EQ(Count(GameState::BossExplose), 0) << "not before the drift";
    // Taken once the slow motion has ended, so the 4 s below are the drift alone.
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
    // Only one frame has passed since the wake-up, so he falls with the entrance still going on.
    ASSERT_TRUE(HurtDownTo(0));
    ASSERT_EQ(Count(GameState::StartBossBattle), 0) << "he fell before the entrance was over";
    EXPECT_EQ(boss->fsm.currentState, boss->waitState.get()) << "the boss parks while he is down";
    // The protection of the entrance does not stay on a boss that was parked halfway through it.
    EXPECT_FALSE(boss->isImmuneDamage());
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::RebornPlayer);
    ASSERT_TRUE(RunUntilState(GameState::PlayerReborn, 60 * 6));
    // The count was 0 when he fell, so this start belongs to the rebirth.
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
    // Checked after the game has ended, so an explosion at any point of her death would show here.
    EXPECT_EQ(Count(GameState::BossExplose), 0);
    EXPECT_TRUE(lilith->transform().parent()) << "she stays with the view";
    EXPECT_EQ(level()->currentState(), GameScripts::LevelManager::LevelState::WaitSpawnLevelPortal);
}

TEST_F(ScenarioBossTest, LilithsBarrageGrowsAsHerHealthFallsAndEachVolleyFliesInSideBySide) {
    ASSERT_TRUE(Boot({"--hero", "3"}));
    QuietStage();
    auto* lilith = dynamic_cast<GameScripts::BossLilith*>(SwapBoss("Lilith"));
    ASSERT_TRUE(lilith);
    ASSERT_TRUE(WakeAndWaitForBattle());
    status().ApplyEffect(GameScripts::PlayerEffectType::ProtectBySkill);  // the orbs must not end the run
    const int full = lilith->health->health;
    // The swapped-in boss carries the health authored for the entry at index 3.
    ASSERT_EQ(full, Content("enemies/bosses.json")["bosses"][3]["health"].get<int>());
    // A hit of 0 is accepted and leaves her health full, so the barrage must still be 5
    // afterwards.
    ASSERT_TRUE(lilith->health->TakenDamage(0));
    EXPECT_EQ(lilith->numberProjectileRangeAttackType1, 5) << "a hit that leaves her at full health changes nothing";

    // One barrage at full size watched from its start: every orb that comes into play, and when.
    lilith->fsm.ChangeState(lilith->stateRangeAttack1.get());
    std::vector<std::pair<long, float>> orbs;  // frame, how far beyond the right edge of the view
    std::vector<engine::GameObject*> seen;
    // Runs with each frame and records an orb only the first time its object is seen. The right
    // edge is worked out anew each time, because the gap has to be measured against the view of
    // that same frame.
    onFrame = [&] {
        const engine::Camera* cam = engine::Camera::main();
        const float rightEdge = cam->transform().position().x + cam->halfWidth();
        for (engine::GameObject* orb : ActiveCopies("LilithSkill1"))
            if (std::find(seen.begin(), seen.end(), orb) == seen.end()) {
                seen.push_back(orb);
                orbs.emplace_back(frames(), orb->transform().position().x - rightEdge);
            }
    };
    ASSERT_TRUE(RunUntil([&] { return lilith->fsm.currentState != lilith->stateRangeAttack1.get(); }, 60 * 20));
    // The callback refers to locals of this test, so it is taken off as soon as the barrage is
    // over.
    onFrame = nullptr;
    ASSERT_EQ(orbs.size(), 5u) << "five orbs at full health";
    const float slack = 0.2f;  // a frame of flight before they are seen
    // Orbs first seen on the same frame form a volley, held as the range from i up to but not
    // including j. Frames 10, 10, 50, 50, 50 would give a volley of 2 and one of 3.
    for (size_t i = 0; i < orbs.size();) {
        size_t j = i;
        while (j < orbs.size() && orbs[j].first == orbs[i].first) ++j;
        EXPECT_LE(j - i, 3u) << "a volley is 1 to 3 orbs";
        for (size_t k = i; k < j; ++k) {
            EXPECT_GT(orbs[k].second, GameScripts::BossLilith::kSpawnBeyondEdge.x - slack) << "beyond the right edge";
            // The volley's first orb may start anywhere in the spawn range, and the others lie
            // behind it: a volley of 3 reaches up to 2 spacings, or 0.5, beyond the range.
            EXPECT_LT(orbs[k].second, GameScripts::BossLilith::kSpawnBeyondEdge.y +
                                          GameScripts::BossLilith::kVolleySpacing * static_cast<float>(j - i - 1))
                << "the volley's orbs side by side, each 0.25 further on";
        }
        i = j;
    }

    // Lower health, bigger barrages: the size is set by the share left after each hit.
    struct Step {
        float share;  // of her health left after the hit
        int barrage;
    };
    for (const Step& step : {Step{0.95f, 5}, Step{0.75f, 6}, Step{0.55f, 7}, Step{0.35f, 8}, Step{0.15f, 9}}) {
        // At least 1 is left, so no step can kill her.
        const int left = std::max(1, static_cast<int>(static_cast<float>(full) * step.share));
        SCOPED_TRACE(left);
        // The hit is the difference, so her health lands exactly on the share; this needs the
        // shares in falling order. From 200, a share of 0.95 leaves 190 by a hit of 10, and 0.75
        // then leaves 150 by a hit of 40.
        ASSERT_TRUE(lilith->health->TakenDamage(lilith->health->currentHealth() - left));
        EXPECT_EQ(lilith->numberProjectileRangeAttackType1, step.barrage);
    }
}

TEST_F(ScenarioBossTest, AnOrbKnockedBackByTheHerosSwingFliesBackAndHurtsLilith) {
    ASSERT_TRUE(Boot({"--hero", "3"}));
    QuietStage();
    ASSERT_TRUE(Landed());
    auto* lilith = dynamic_cast<GameScripts::BossLilith*>(SwapBoss("Lilith"));
    ASSERT_TRUE(lilith);
    ASSERT_TRUE(WakeAndWaitForBattle());
    lilith->fsm.ChangeState(lilith->waitState.get());  // she holds still and sends nothing of her own
    // Waits for her to settle at her idle place before the orb is sent.
    ASSERT_TRUE(RunUntil([&] { return lilith->IsNearLocal(lilith->localIdlePos); }, 600));
    const int full = lilith->health->currentHealth();
    const float heroHealth = health().currentHealth();
    engine::GameObject* orb =
        Spawn(CustomPool::PoolName::PoolEnemy, CustomPool::PoolKey::LilithSkill1, heroPosition() + engine::Vec2{5, kChestHeight});
    ASSERT_TRUE(orb);
    // The swing is timed by distance: the orb starts 5 ahead of the hero, and the button is
    // pressed once less than 1.4 is left.
    ASSERT_TRUE(RunUntil([&] { return orb->transform().position().x - heroPosition().x < 1.4f; }, 120));
    Button(0);
    // The orb is the only thing sent out here, and she is parked in her wait state, so a fall in
    // her health is put down to it.
    ASSERT_TRUE(RunUntil([&] { return lilith->health->currentHealth() < full; }, 240)) << "it reached her";
    EXPECT_EQ(health().currentHealth(), heroHealth) << "the hero was not hurt by it";
    EXPECT_FALSE(orb->activeSelf()) << "home to its pool";
}

TEST_F(ScenarioBossTest, SlenderFiresTwiceInOneRangedAttackAndCountsAfreshNextTime) {
    ASSERT_TRUE(Boot({"--hero", "3"}));
    QuietStage();
    auto* slender = dynamic_cast<GameScripts::BossSlender*>(SwapBoss("Slender"));
    ASSERT_TRUE(slender);
    ASSERT_TRUE(WakeAndWaitForBattle());
    status().ApplyEffect(GameScripts::PlayerEffectType::ProtectBySkill);
    auto* attack = static_cast<GameScripts::BossSlenderRangeAttack*>(slender->rangeAttackState.get());
    // The second round shows that the count starts again: a count carried over from the first
    // would change the number of shots.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<engine::GameObject*> shots;
        // Collects each shot once by its object. The list belongs to the round, so the callback is
        // removed before the round ends.
        onFrame = [&] {
            for (engine::GameObject* shot : ActiveCopies("SlenderBossSkill1"))
                if (std::find(shots.begin(), shots.end(), shot) == shots.end()) shots.push_back(shot);
        };
        slender->fsm.ChangeState(attack);
        ASSERT_TRUE(RunUntil([&] { return slender->fsm.currentState != attack; }, 60 * 6));
        onFrame = nullptr;
        // The number expected is read from the boss, so the check follows its setting.
        EXPECT_EQ(static_cast<int>(shots.size()), slender->numberRangeAttack);
        EXPECT_EQ(attack->numberAttack, 0) << "leaving resets the count";
        // Parks the boss, so that the next round enters the attack afresh from waiting and not
        // from whatever it chose next by itself.
        slender->fsm.ChangeState(slender->waitState.get());
    }
}

TEST_F(ScenarioBossTest, MedusasBeamsHurtInTicksWhileTheyTouchTheHero) {
    ASSERT_TRUE(Boot({"--hero", "3"}));
    QuietStage();
    ASSERT_TRUE(Landed());
    auto* medusa = dynamic_cast<GameScripts::BossMedusa*>(SwapBoss("Medusa"));
    ASSERT_TRUE(medusa);
    ASSERT_TRUE(WakeAndWaitForBattle());
    medusa->fsm.ChangeState(medusa->waitState.get());
    // Her place relative to the hero decides when the beams touch him, so the attack starts only
    // from her idle place.
    ASSERT_TRUE(RunUntil([&] { return medusa->IsNearLocal(medusa->localIdlePos); }, 600));
    const float before = health().currentHealth();
    std::vector<long> ticks;
    float last = before;
    onFrame = [&] {
        // A tick is a frame on which his health is lower than on the frame before.
        if (health().currentHealth() < last) ticks.push_back(frames());
        last = health().currentHealth();
    };
    // Noted before the state changes, so the first tick is measured from the very start of the
    // attack.
    const long start = frames();
    medusa->fsm.ChangeState(medusa->rangeAttackState.get());
    ASSERT_TRUE(RunUntil([&] { return medusa->fsm.currentState != medusa->rangeAttackState.get(); }, 60 * 4));
    onFrame = nullptr;
    // Fatal, as the first two ticks are read by index below.
    ASSERT_GE(ticks.size(), 2u) << "the standing hero is in the beams";
    // 0.15 s is 9 frames; the tolerance of 1.5 lets frames 8 to 10 pass.
    EXPECT_NEAR(static_cast<double>(ticks[0] - start), 0.15 * 60, 1.5) << "the first tick 0.15 s after contact";
    EXPECT_NEAR(static_cast<double>(ticks[1] - ticks[0]), medusa->rangeAttackDelayDmg * 60, 1.5);
    // Two hits on one frame would be noted as a single tick and make the loss too large, so this
    // also shows that each tick takes the damage just once.
    EXPECT_NEAR(before - health().currentHealth(), static_cast<float>(ticks.size()) * medusa->rangeAttackDmg, 1e-3f);
    EXPECT_FLOAT_EQ(medusa->rangeAttackLazer1->startColor.a, 0) << "the beams are gone once it is over";
}

}  // namespace
