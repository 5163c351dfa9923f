// Kenshin's shadow clone in a real run: a helper that collects for the hero and is no shield for him.
#include "game/core/PhysicsLayers.h"
#include "game/enemies/EnemyMeleTypeTriggerAttack.h"
#include "game/skills/kenshin/DominoSkill1.h"
#include "game/skills/kenshin/DominoSkillSystem.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using Ninjutsu = GameScripts::DominoSkill1::NinjutsuState;

namespace {

// Builds on ScenarioTest. CloneOut must succeed before a test reads the clone, and clone() looks
// it up anew on each call, so no pointer to it is stored in the fixture.
class ScenarioCloneTest : public ScenarioTest {
protected:
    // Kenshin on a stage that places nothing more, his clone out and holding its lead.
    [[nodiscard]] bool CloneOut() {
        // A failed boot or landing returns false here, and the ASSERT_TRUE in the tests then stops
        // before the clone is dereferenced.
        if (!Boot({"--hero", "3"})) return false;
        QuietStage();
        if (!Landed()) return false;
        Button(1);
        // The null check comes first because the clone need not exist yet when the waiting starts.
        return RunUntil([] { return clone() && clone()->currentNinjutsuState() == Ninjutsu::NormalMove; },
                        300);
    }
    static GameScripts::DominoSkill1* clone() {
        // Gives null for a hero with another skill system as well as for a kit whose clone is
        // missing.
        auto* kit = dynamic_cast<GameScripts::DominoSkillSystem*>(&skills());
        return kit ? kit->clone() : nullptr;
    }
    // Does not check for null, so it relies on CloneOut having returned true.
    static float cloneX() { return clone()->transform().position().x; }
    // Runs until the clone is `past` units beyond x while the hero is still short of it.
    bool ClonePassed(float x, float past = 0.8f) {
        // Both halves are needed: with x at 10 the clone must be beyond 10.8 while the hero is
        // still below 9.5, so what happened at x was the clone's doing and not the hero's.
        return RunUntil([&] { return cloneX() > x + past; }, 240) && heroPosition().x < x - 0.5f;
    }
};

TEST_F(ScenarioCloneTest, TheCloneRunsOnItsOwnLayerThatTouchesOnlyGroundPlatformsAndItems) {
    ASSERT_TRUE(CloneOut());
    EXPECT_EQ(clone()->gameObject()->layer, game::Layer::Ally);
    EXPECT_EQ(hero()->gameObject()->layer, game::Layer::Player);
    EXPECT_NEAR(clone()->transform().position().y, groundY(), 0.05f) << "it runs on the ground";
}

TEST_F(ScenarioCloneTest, ABarrierAheadOfTheCloneStaysForTheHeroAndCountsNoTrap) {
    ASSERT_TRUE(CloneOut());
    // Two units ahead, so the clone has yet to reach the barrier when it appears.
    const float at = cloneX() + 2;
    engine::GameObject* barrier = Place("Traps/Trap_Barrier", {at, groundY()});
    ASSERT_TRUE(barrier);
    ASSERT_TRUE(ClonePassed(at));
    EXPECT_TRUE(barrier->activeSelf()) << "the clone ran through it";
    EXPECT_EQ(run().trapKillCount, 0);

    // Read after the clone has passed, so the drop waited for next belongs to the hero's own
    // meeting with the barrier.
    const float before = health().currentHealth();
    ASSERT_TRUE(RunUntil([&] { return health().currentHealth() < before; }, 120)) << "it waits for the hero";
    EXPECT_EQ(run().trapKillCount, 1) << "and breaks on him";
}

TEST_F(ScenarioCloneTest, AnArrowFlyingAtTheHeroPassesThroughTheClone) {
    ASSERT_TRUE(CloneOut());
    const float before = health().currentHealth();
    // The clone's lead over the hero plus 2: with the hero at 2 and the clone at 5 this is 5,
    // which starts the arrow beyond the clone.
    engine::GameObject* arrow = ShootArrow(cloneX() - heroPosition().x + 2);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(RunUntil([&] { return arrow->transform().position().x < cloneX() - 1; }, 120))
        << "the arrow flew on past the clone";
    ASSERT_TRUE(RunUntil([&] { return health().currentHealth() < before; }, 120)) << "and hit the hero";
}

TEST_F(ScenarioCloneTest, AMeleeEnemyTargetsTheHeroAndNotTheCloneInItsReach) {
    ASSERT_TRUE(CloneOut());
    engine::GameObject* enemy = Place("Enemies/Enemy_Blazer", {cloneX() + 3, groundY()});
    ASSERT_TRUE(enemy);
    auto* melee = enemy->GetComponent<GameScripts::EnemyMeleTypeTriggerAttack>();
    ASSERT_TRUE(melee);
    // Latched across the checks, so a short moment of targeting counts even if it ended before the
    // clone was past the enemy.
    bool targeted = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            targeted = targeted || melee->isTargetingPlayer();
            return cloneX() > enemy->transform().position().x;
        },
        240));
    // Guards the next expectation: were the hero near, a targeting enemy would say nothing about
    // the clone.
    ASSERT_LT(heroPosition().x, enemy->transform().position().x - 2.5f)
        << "the hero is still out of its reach";
    EXPECT_FALSE(targeted) << "the clone is no target";
    EXPECT_TRUE(RunUntil([&] { return melee->isTargetingPlayer(); }, 240)) << "the hero is";
}

TEST_F(ScenarioCloneTest, ACoinTheCloneTouchesIsTheHeros) {
    ASSERT_TRUE(CloneOut());
    const int coins = run().coinCount;
    const float at = cloneX() + 1.5f;
    engine::GameObject* coin = Place("Items/Coin", {at, groundY() + kChestHeight});
    ASSERT_TRUE(coin);
    // The hero is still more than half a unit short of the coin here, so the pick-up can't be his
    // own.
    ASSERT_TRUE(ClonePassed(at, 0.2f));
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(run().coinCount, coins + 1);
}

}  // namespace
