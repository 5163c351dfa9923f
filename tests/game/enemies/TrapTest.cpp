/*
 * Sends a live hero through traps on his path and checks what contact costs him and how it is
 * counted. Each test starts a run, places a trap a few units ahead, notes his health and compares
 * it once he is past. The flag given to MakeTrap picks the outcome: with true the trap breaks on
 * the hero, with false it stays up. Reports and kill counters are read after contact, so they
 * belong to that trap.
 */
#include "tests/game/enemies/EnemyFixture.h"

using namespace GameScripts;
using enemy_test::EnemyTest;
using engine::Vec2;
using hero_test::Hero;
using hero_test::QuestReport;

namespace {

class TrapTest : public EnemyTest {
protected:
    // Runs the hero until he is past `x`.
    static bool RunPast(const Hero& h, float x) {
        // The result must be asserted by the caller: if the hero never gets past `x`, an unchanged
        // health would prove nothing.
        return RunUntil([&] { return h.position().x > x; }, 300);
    }
    static const std::vector<QuestReport> kOneTrap;
};

const std::vector<QuestReport> TrapTest::kOneTrap = {
    {TrackingPropertyName::DestroyTrapCount, ModifyType::ADD, 1}};

TEST_F(TrapTest, SpikesHurtTheHeroWhoRunsThroughAndStayStanding) {
    Hero h = StartRun();
    Trap* spikes = MakeTrap(h.position() + Vec2{3, 0}, false, 2);
    const float before = h.health->currentHealth();
    ASSERT_TRUE(RunPast(h, spikes->transform().position().x + 1));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), before - 2);
    EXPECT_FALSE(HealthOf(spikes)->isDead());
    EXPECT_TRUE(spikes->m_Sprite->activeSelf());
    EXPECT_EQ(run->trapKillCount, 0);
    EXPECT_TRUE(PickupReports().empty());
}

TEST_F(TrapTest, ATrapThatBreaksOnTheHeroHurtsOnceAndCountsAsOneDestroyedTrap) {
    Hero h = StartRun();
    Trap* barrier = MakeTrap(h.position() + Vec2{3, 0}, true, 1);
    const float before = h.health->currentHealth();
    const float trapX = barrier->transform().position().x;
    ASSERT_TRUE(RunPast(h, trapX + 1));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), before - 1);
    EXPECT_FALSE(barrier->m_Sprite->activeSelf());
    EXPECT_TRUE(HealthOf(barrier)->isDead());

    // The hero goes back two units short of the same trap within the same run. A second hit would
    // leave before - 2 and a trapKillCount of 2.
    h.object->transform().SetPosition({trapX - 2, h.position().y});  // and through it again
    ASSERT_TRUE(RunPast(h, trapX + 1));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), before - 1) << "a broken trap is harmless";
    EXPECT_EQ(run->trapKillCount, 1);
    EXPECT_EQ(run->unitKillCount, 0) << "a trap is not a kill";
    EXPECT_EQ(PickupReports(), kOneTrap);
}

TEST_F(TrapTest, ATrapDestroyedByTheHeroStaysDownUntilItIsResetAndThenHurtsAgain) {
    Hero h = StartRun();
    engine::GameObject* swing = GiveBaseAttack(h, 1);
    Trap* spikes = MakeTrap(h.position() + Vec2{1.5f, 0}, false, 1);
    const float trapX = spikes->transform().position().x;
    const float before = h.health->currentHealth();
    // The attack box is on for three frames only, while the spikes are still ahead of him, so the
    // trap falls to the blow and `before` stays valid for the check after he passes.
    swing->SetActive(true);
    Frame(3);
    swing->SetActive(false);
    ASSERT_TRUE(HealthOf(spikes)->isDead()) << "the blow landed before the hero reached the spikes";
    EXPECT_EQ(run->combo(), 1);
    EXPECT_EQ(run->trapKillCount, 1);
    EXPECT_EQ(PickupReports(), kOneTrap);
    EXPECT_FALSE(spikes->m_Sprite->activeSelf());
    ASSERT_TRUE(RunPast(h, trapX + 1));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), before) << "destroyed spikes are harmless";

    // The reset must restore both sprite and health. The first pass cost nothing, so the second
    // one leaves before - 1.
    spikes->ResetValue();
    EXPECT_TRUE(spikes->m_Sprite->activeSelf());
    EXPECT_FALSE(HealthOf(spikes)->isDead());
    h.object->transform().SetPosition({trapX - 2, h.position().y});
    ASSERT_TRUE(RunPast(h, trapX + 1));
    EXPECT_FLOAT_EQ(h.health->currentHealth(), before - 1);
}

TEST_F(TrapTest, OnlyTheHerosBodyTriggersATrap) {
    Hero h = StartRun();
    Trap* barrier = MakeTrap(h.position() + Vec2{1.5f, 0}, true, 1, 5);
    engine::GameObject* swing = GiveBaseAttack(h, 0);
    swing->SetActive(true);  // his attack box (another layer) reaches the trap first
    Frame(2);
    EXPECT_FALSE(HealthOf(barrier)->isDead()) << "his attack box is not his body";
    // The order of the two checks tells the causes apart: unbroken while just the box reaches it,
    // broken once the body arrives.
    ASSERT_TRUE(RunUntil([&] { return HealthOf(barrier)->isDead(); }, 60)) << "his body breaks it";
    EXPECT_EQ(run->trapKillCount, 1);
}

}  // namespace
