#include "engine/core/Log.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace GameScripts;
using enemy_test::EnemyTest;
using enemy_test::kAttackTime;
using enemy_test::State;
using engine::Vec2;

namespace {

class EnemyMeleTest : public EnemyTest {
protected:
    // Frames until the enemy starts an attack; -1 if it does not within `maxFrames`.
    static int FramesUntilAttack(const EnemyMeleTypeTriggerAttack* enemy, int maxFrames) {
        // A frame runs before each check, so the result is at least 1 on success. An enemy that is
        // already attacking gives 1, so call this only while it is idle.
        for (int i = 1; i <= maxFrames; ++i) {
            Frame();
            if (enemy->currentState() == State::Attacking) return i;
        }
        return -1;
    }
};

TEST_F(EnemyMeleTest, TheHeroInReachIsHitBetweenTheAttackEvents) {
    auto* enemy = Melee({5, 0}, 1, 2);
    auto* hero = Dummy({4, 0});
    ASSERT_GT(FramesUntilAttack(enemy, 10), 0);
    EXPECT_EQ(Playing(enemy), "attack");
    EXPECT_FALSE(enemy->gojMeleAttackCollider->activeSelf()) << "not before the blow lands";
    ASSERT_TRUE(RunUntil([&] { return enemy->gojMeleAttackCollider->activeSelf(); }, 30));
    // The hit box is on from 0.2 s to 0.3 s, about six frames. Three frames leave time for the
    // contact while it is still on, and also show that staying in contact does not hit twice.
    Frame(3);
    EXPECT_EQ(hero->hits, (std::vector<float>{2})) << "one blow, its damage";
    ASSERT_TRUE(RunUntil([&] { return !enemy->gojMeleAttackCollider->activeSelf(); }, 30))
        << "eventEndAttack";
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState() == State::Idle; }, 60));
    EXPECT_EQ(Playing(enemy), "idle");
}

TEST_F(EnemyMeleTest, AHeroOutsideTheReachBoxIsLeftAlone) {
    auto* enemy = Melee({5, 0});
    Dummy({1, 0});  // left of the box
    Dummy({7, 0});  // behind the enemy
    EXPECT_EQ(FramesUntilAttack(enemy, 120), -1);
}

TEST_F(EnemyMeleTest, ItRestsForDelayAttackBetweenAttacksWhileTheHeroStaysInReach) {
    auto* enemy = Melee({5, 0});
    enemy->delayAttack = 1;
    Dummy({4, 0});
    ASSERT_GT(FramesUntilAttack(enemy, 10), 0);
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState() == State::Idle; }, 60));
    // Counting starts at the return to idle, so the attack's own length is not part of the rest.
    const int rest = FramesUntilAttack(enemy, 180);
    EXPECT_GE(static_cast<float>(rest) * kFrame, enemy->delayAttack) << "no attack during the rest";
    EXPECT_LE(static_cast<float>(rest) * kFrame, enemy->delayAttack + 0.1f)
        << "then at once (a reach test every 0.05 s)";
}

TEST_F(EnemyMeleTest, WhileTheHeroIsDeadNoEnemyChangesStateAndAfterRebirthTheyGoOn) {
    auto* attacking = Melee({5, 0});
    auto* idle = Melee({20, 0});
    Dummy({4, 0});
    ASSERT_GT(FramesUntilAttack(attacking, 10), 0);
    Broadcast(GameState::PlayerDie);
    EXPECT_TRUE(attacking->isWaiting());
    // Placed in the idle enemy's reach only after the broadcast. Any earlier and it could have
    // started an attack before the wait began.
    Dummy({19, 0});
    // Four times the attack's length, so an attack that was still running would have ended.
    Seconds(2);
    EXPECT_EQ(attacking->currentState(), State::Attacking) << "caught in its attack, it stays there";
    EXPECT_EQ(idle->currentState(), State::Idle) << "the hero in reach is not attacked";
    EXPECT_FALSE(idle->isTargetingPlayer()) << "no reach tests while waiting";

    Broadcast(GameState::PlayerReborn);
    EXPECT_FALSE(attacking->isWaiting());
    Frame();
    EXPECT_EQ(attacking->currentState(), State::Attacking) << "its attack goes on where it stopped";
    // Part of the attack had already played before the wait, so its full length plus two frames is
    // an upper bound.
    EXPECT_TRUE(RunUntil([&] { return attacking->currentState() == State::Idle; },
                         static_cast<int>(kAttackTime / kFrame) + 2));
    EXPECT_GT(FramesUntilAttack(idle, 10), 0);
}

TEST_F(EnemyMeleTest, DeathAndResetSwitchTheHitBoxOff) {
    auto* dying = Melee({5, 0}, 1);
    auto* reset = Melee({20, 0}, 1);
    Dummy({4, 0});
    Dummy({19, 0});
    // Both hit boxes must be on at the same moment, or the checks below would pass without
    // anything having been switched off.
    ASSERT_TRUE(RunUntil(
        [&] {
            return dying->gojMeleAttackCollider->activeSelf() && reset->gojMeleAttackCollider->activeSelf();
        },
        30));
    HealthOf(dying)->TakenDamage(1);
    reset->ResetValue();
    EXPECT_FALSE(dying->gojMeleAttackCollider->activeSelf());
    EXPECT_FALSE(reset->gojMeleAttackCollider->activeSelf());
    EXPECT_EQ(dying->currentState(), State::Death);
    EXPECT_EQ(reset->currentState(), State::Idle);
}

TEST_F(EnemyMeleTest, AResetEnemyStartsWithoutRestOrWait) {
    auto* enemy = Melee({5, 0});
    Dummy({4, 0});
    ASSERT_GT(FramesUntilAttack(enemy, 10), 0);
    // Leaves the enemy both waiting and in mid-attack, so the reset has two things to undo.
    Broadcast(GameState::PlayerDie);
    enemy->ResetValue();
    EXPECT_FALSE(enemy->isWaiting());
    EXPECT_EQ(enemy->currentState(), State::Idle);
    EXPECT_GT(FramesUntilAttack(enemy, 10), 0) << "no rest after the interrupted attack";
}

TEST_F(EnemyMeleTest, TheFirstEnableKeepsTheStartingStateAndLaterOnesReset) {
    auto* enemy = Melee({5, 0}, 2);
    Frame();
    // One of two health is lost, so the enemy is hurt but alive when it is switched off. Enabling
    // it again must restore the health without a call to ResetValue here.
    HealthOf(enemy)->TakenDamage(1);
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    EXPECT_EQ(HealthOf(enemy)->currentHealth(), 2) << "an enemy taken out again is whole";
}

TEST_F(EnemyMeleTest, ARigWithoutItsAttackCannotFight) {
    // Replaced before Melee(), which hands the current rig to the enemy it builds. It keeps an
    // idle animation because the fixture starts that one at once.
    enemyRig = engine::anim::SkeletonLoader::Parse(R"({ "bones": [ { "name": "root" } ],
        "animations": { "idle": { "duration": 1 }, "death": { "duration": 1 } } })",
                                                   "no-attack.json")
                   .data;
    ASSERT_TRUE(enemyRig);
    // Opened before the enemy is built, so that a message logged as it wakes is caught too.
    engine::LogCapture log;
    auto* enemy = Melee({5, 0});
    Dummy({4, 0});
    Frame(30);
    EXPECT_TRUE(log.Contains("no 'attack' animation"));
    EXPECT_FALSE(enemy->enabled());
    EXPECT_EQ(enemy->currentState(), State::Idle);
}

TEST_F(EnemyMeleTest, TheAttackLastsItsAnimation) {
    auto* enemy = Melee({5, 0});
    Dummy({4, 0});
    ASSERT_GT(FramesUntilAttack(enemy, 10), 0);
    EXPECT_FLOAT_EQ(enemy->attackAnimDuration(), kAttackTime);
    int frames = 0;
    // The cap of 100 frames makes an attack that never ends fail the check below instead of
    // hanging the test.
    while (enemy->currentState() == State::Attacking && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, kAttackTime, 2 * kFrame);
}

}  // namespace
