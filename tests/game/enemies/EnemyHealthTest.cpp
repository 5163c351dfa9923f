/*
 * Checks what a hit does to an enemy's health, to the run's combo, kills and score, to the quest
 * reports and to the combo text. Each case starts a run before it builds its enemy, because combo
 * and kills are read from `run`. Most hits are direct calls to TakenDamage, whose effects are
 * checked without a frame in between. The base attack case and the platform case instead let
 * frames pass, so that colliders, animation events and the enemy's own states do the work.
 */
#include <utility>

#include "game/core/PhysicsLayers.h"
#include "game/run/PlatformController.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace GameScripts;
using enemy_test::EnemyTest;
using enemy_test::State;
using engine::Vec2;
using hero_test::QuestReport;

namespace {

// The list is static because the callback is a plain function and cannot capture a test's local.
// It therefore outlives a test and has to be cleared before use.
std::vector<std::pair<int, int>>& notices() {
    static std::vector<std::pair<int, int>> n;
    return n;
}
void RecordHealth(int current, int full) {
    notices().emplace_back(current, full);
}

class EnemyHealthTest : public EnemyTest {
protected:
    // Counts the reports sent, not the sum of their amounts, so one report of 2 would not pass for
    // two kills.
    int Kills() const { return static_cast<int>(Reports(TrackingPropertyName::KillMonsterCount).size()); }
};

TEST_F(EnemyHealthTest, HitsCountForTheComboUntilTheKillAndAHitOnTheDeadCountsForNothing) {
    StartRun();
    auto* enemy = Melee({60, 0}, 3);
    EnemyHealth* health = HealthOf(enemy);
    notices().clear();
    health->changeHealth.Add(&RecordHealth);
    Frame();

    struct Hit {
        int damage;
        bool accepted;
        int healthAfter, comboAfter, killsAfter;
    };
    // From 3 health the first hit leaves 1 and the second leaves -1: health is not clamped at
    // zero. The third hit is refused, so health, combo and kills keep the second row's values.
    const Hit hits[] = {{2, true, 1, 1, 0}, {2, true, -1, 2, 1}, {2, false, -1, 2, 1}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << "hit to " << hit.healthAfter);
        EXPECT_EQ(health->TakenDamage(hit.damage), hit.accepted);
        EXPECT_EQ(health->currentHealth(), hit.healthAfter);
        EXPECT_EQ(run->combo(), hit.comboAfter);
        EXPECT_EQ(run->unitKillCount, hit.killsAfter);
        EXPECT_EQ(Kills(), hit.killsAfter);
    }
    // Three hits give two notices, as the refused one sends none. The full value stays 3
    // throughout.
    EXPECT_EQ(notices(), (std::vector<std::pair<int, int>>{{1, 3}, {-1, 3}}));
    EXPECT_EQ(Reports(TrackingPropertyName::KillMonsterCount),
              (std::vector<QuestReport>{{TrackingPropertyName::KillMonsterCount, ModifyType::ADD, 1}}));
    EXPECT_EQ(enemy->currentState(), State::Death);
    EXPECT_EQ(Playing(enemy), "death");
}

TEST_F(EnemyHealthTest, AnImmuneEnemyRefusesHitsWithoutTouchingTheCombo) {
    StartRun();
    auto* enemy = Melee({60, 0}, 2);
    Frame();
    // Set on the attack component but read back from the health component, which is the one that
    // refuses the hit.
    enemy->isImmuneDamage(true);
    EXPECT_TRUE(HealthOf(enemy)->isImmuneDamage);
    EXPECT_FALSE(HealthOf(enemy)->TakenDamage(5));
    EXPECT_EQ(HealthOf(enemy)->currentHealth(), 2);
    EXPECT_EQ(run->combo(), 0);
    enemy->ResetValue();
    EXPECT_FALSE(enemy->isImmuneDamage()) << "a reset lifts the immunity";
    EXPECT_TRUE(HealthOf(enemy)->TakenDamage(1));
}

TEST_F(EnemyHealthTest, TheFifthHitInARowIsTheFirstTheDisplayShows) {
    StartRun();
    GamePlayUIController* ui = GamePlayUIController::Create();
    Frame();
    ASSERT_TRUE(ui && ui->pnlGamePlay && ui->pnlGamePlay->txtCombo);
    engine::Text& combo = *ui->pnlGamePlay->txtCombo;
    const std::string before = combo.text;
    auto* enemy = Melee({60, 0}, 10);
    Frame();
    // Ten health keeps the enemy alive through all five hits, so no kill gets mixed into the
    // combo.
    for (int hit = 1; hit <= 4; ++hit) HealthOf(enemy)->TakenDamage(1);
    EXPECT_EQ(run->combo(), 4);
    EXPECT_EQ(combo.text, before) << "four hits are not shown";
    HealthOf(enemy)->TakenDamage(1);
    EXPECT_EQ(combo.text, "5");
}

TEST_F(EnemyHealthTest, ABaseAttackThatKillsScoresTheKillAndTheCombo) {
    hero_test::Hero h = StartRun();
    engine::GameObject* swing = GiveBaseAttack(h, 1);
    auto* enemy = Melee(h.position() + Vec2{1.2f, 0}, 1);
    enemy->SetEnabled(false);  // it stands still: only the hero's blow matters here
    Frame();
    // The score also grows with the distance run, and the hero runs on until the blow lands.
    // Taking the whole metres off both readings leaves just the points from the kill and the
    // combo.
    const int scoreBefore = run->GetTotalScore() - static_cast<int>(run->metterRun);
    swing->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return HealthOf(enemy)->isDead(); }, 10));
    EXPECT_EQ(run->unitKillCount, 1);
    EXPECT_EQ(run->trapKillCount, 0);
    EXPECT_EQ(run->combo(), 1);
    EXPECT_EQ(run->GetTotalScore() - static_cast<int>(run->metterRun) - scoreBefore,
              GameConstant::scorePerUnitKill + 1 * GameConstant::scorePerCombo);
    EXPECT_EQ(PickupReports(),
              (std::vector<QuestReport>{{TrackingPropertyName::KillMonsterCount, ModifyType::ADD, 1}}));
}

TEST_F(EnemyHealthTest, AKilledEnemyStaysDownUntilItsPlatformIsPlacedAgain) {
    StartRun();
    Build();
    auto* platformObject = Object("Platform", {50, 0}, game::Layer::Platform);
    auto* platform = platformObject->AddComponent<PlatformController>();
    Done();
    auto* enemy = Melee({1, 0}, 2, 1, &platformObject->transform());
    platform->Spawn({50, 0});
    Frame();
    auto* dummy = Dummy({50, 0});
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState() == State::Attacking; }, 30))
        << "the hero is in reach";
    HealthOf(enemy)->TakenDamage(5);
    ASSERT_EQ(enemy->currentState(), State::Death);

    // Far longer than the 0.5 s attack and the 0.4 s death animation, so a late event or a return
    // to idle would show by now.
    Seconds(3);
    EXPECT_EQ(enemy->currentState(), State::Death) << "with the hero still in reach";
    EXPECT_FALSE(enemy->gojMeleAttackCollider->activeSelf());
    EXPECT_FALSE(HealthOf(enemy)->TakenDamage(1));
    // Taken as a baseline, so that only a blow after the respawn can satisfy the last check.
    const size_t hitsWhileDead = dummy->hits.size();

    platform->Despawn();
    platform->Spawn({50, 0});
    EXPECT_EQ(enemy->currentState(), State::Idle);
    EXPECT_EQ(HealthOf(enemy)->currentHealth(), 2);
    EXPECT_EQ(Playing(enemy), "idle");
    ASSERT_TRUE(RunUntil([&] { return dummy->hits.size() > hitsWhileDead; }, 60)) << "it fights again";
}

}  // namespace
