/*
 * Checks the white flash and the sparks that an accepted hit gives an enemy. HitFlash is added to
 * a finished melee enemy, the hits go through its health, and the results are read from the
 * skeleton's flash value and the particle count.
 */
#include "engine/core/Random.h"
#include "game/enemies/HitFlash.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace GameScripts;
using enemy_test::EnemyTest;

namespace {

class HitFlashTest : public EnemyTest {
protected:
    // The component is added under a hold, so its rig and particles are set before it wakes. The
    // frame afterwards lets it start before the first hit.
    HitFlash* Flashing(EnemyMeleTypeTriggerAttack* enemy) {
        Build();
        auto* flash = enemy->gameObject()->AddComponent<HitFlash>();
        flash->skeletonAnimation = enemy->GetComponent<engine::anim::SkeletonAnimation>();
        flash->burst = Particles(enemy->gameObject(), "Sparks");
        Done();
        Frame();
        return flash;
    }
    static float Flash(const HitFlash* f) { return f->skeletonAnimation->skeleton()->flash; }
};

TEST_F(HitFlashTest, EveryAcceptedHitFlashesTheRigWhiteBrieflyAndThrowsABurstOfSparks) {
    // A fixed seed makes the random burst sizes the same in each run.
    engine::Random::InitState(7);
    auto* enemy = Melee({30, 0}, 20);
    HitFlash* flash = Flashing(enemy);
    for (int hit = 0; hit < 6; ++hit) {
        SCOPED_TRACE(hit);
        // Removes the last hit's sparks, so the count belongs to this hit alone.
        flash->burst->Clear();
        ASSERT_TRUE(HealthOf(enemy)->TakenDamage(1));
        EXPECT_FLOAT_EQ(Flash(flash), 1);
        EXPECT_GE(flash->burst->particleCount(), 8);
        EXPECT_LE(flash->burst->particleCount(), 14);
        Frame(3);  // 0.05 s
        EXPECT_FLOAT_EQ(Flash(flash), 1);
        Frame();
        EXPECT_FLOAT_EQ(Flash(flash), 0) << "gone after 0.06 s";
    }
}

TEST_F(HitFlashTest, ARefusedHitShowsNothing) {
    auto* enemy = Melee({30, 0}, 1);
    HitFlash* flash = Flashing(enemy);
    HealthOf(enemy)->TakenDamage(1);
    // The first hit killed the enemy and flashed it too, so that flash has to fade before the
    // refused hit is tried.
    Frame(10);
    flash->burst->Clear();
    EXPECT_FALSE(HealthOf(enemy)->TakenDamage(1));
    EXPECT_FLOAT_EQ(Flash(flash), 0);
    EXPECT_EQ(flash->burst->particleCount(), 0);
}

TEST_F(HitFlashTest, AnEnemyTakenOutMidFlashComesBackUnflashed) {
    auto* enemy = Melee({30, 0}, 5);
    HitFlash* flash = Flashing(enemy);
    HealthOf(enemy)->TakenDamage(1);
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Flash(flash), 0);
    EXPECT_FALSE(flash->isFlashing());
}

}  // namespace
