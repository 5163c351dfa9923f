/*
 * Drives a hero's SkillSystem through button clicks and simulated time, and checks what it spends,
 * blocks, protects and reports. A click on a skill costs mana and starts its duration; while it
 * lasts it can block the base attack, protect the hero or take over steering, and ending it gives
 * these back. Mana returns at 2 per second and with accepted hits. Buttons 0, 1 and 2 are the base
 * attack, skill 1 and skill 2. The fixture's default data gives both skills a cost of 100 and the
 * base attack a cooldown of 0.5 s.
 */
#include "SkillsFixture.h"

using namespace GameScripts;
using skills_test::CountingSkills;
using skills_test::Hero;
using skills_test::SkillsTest;

namespace {

using TriggerType = SkillInfo::TriggerType;

// Adds heroes whose skill component counts its plain hits and skill attacks, so a test can tell
// which of them an attack event fired.
class SkillSystemTest : public SkillsTest {
protected:
    // The cast is unchecked: it holds only for heroes whose kit added a CountingSkills, as
    // MakeCounting does.
    CountingSkills* Counting(const Hero& h) { return static_cast<CountingSkills*>(h.skills); }
    Hero MakeCounting(const std::shared_ptr<SkillData>& d) { return MakeHero(d, KitOf<CountingSkills>()); }
};

TEST_F(SkillSystemTest, ARunStartsWithBothSkillsReadyAndNoCooldown) {
    Hero h = MakeCounting(Data());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(h.skills->button(i).interactable) << i;
        // At least 1 rather than equal, since a skill's overlay is mana divided by cost and may
        // exceed 1.
        EXPECT_GE(h.skills->button(i).overlay, 1.f) << i;
    }
    EXPECT_TRUE(h.skills->IsCanUseBaseAttack());
    EXPECT_TRUE(h.skills->IsCanUseSkill1());
    EXPECT_TRUE(h.skills->IsCanUseSkill2());
    EXPECT_GE(h.skills->skill1Mana(), 100.f);
    EXPECT_GE(h.skills->skill2Mana(), 100.f);
}

// A bare SkillSystem provides no skill 1 or 2. Clicks on them must be refused before any mana is
// spent, duration started or use reported.
TEST_F(SkillSystemTest, WithoutAKitOnlyTheBaseAttackIsAvailable) {
    Hero h = MakeHero(Data(), KitOf<SkillSystem>());
    EXPECT_TRUE(h.skills->HasSkill(0));
    EXPECT_FALSE(h.skills->HasSkill(1));
    EXPECT_FALSE(h.skills->HasSkill(2));
    EXPECT_TRUE(h.skills->button(0).interactable);
    EXPECT_FALSE(h.skills->button(1).interactable);
    EXPECT_FALSE(h.skills->button(2).interactable);
    const float mana = h.skills->skill1Mana();
    InputController::OnClickBt1();
    InputController::OnClickBt2();
    EXPECT_FLOAT_EQ(h.skills->skill1Mana(), mana) << "nothing was spent";
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    EXPECT_FLOAT_EQ(h.skills->skill2Duration(), 0.f);
    EXPECT_EQ(SkillUseReports(), 0);
    // Mana grows during this second, which must not switch the button back on through the mana
    // check alone.
    Seconds(1);
    EXPECT_FALSE(h.skills->button(1).interactable) << "mana never makes an unavailable skill usable";
}

// At 2 mana per second a cost of 100 takes 50 s. After 25 s the overlay is 50 / 100 = 0.5.
// Checking at 49.5 s and 50.5 s leaves room for frame steps around the exact moment.
TEST_F(SkillSystemTest, AUsedSkillOfCost100IsReadyAgainAfter50SecondsWithoutHits) {
    Hero h = MakeCounting(Data());
    InputController::OnClickBt2();
    EXPECT_FLOAT_EQ(h.skills->skill2Mana(), 0.f);
    EXPECT_FALSE(h.skills->button(2).interactable);
    EXPECT_FLOAT_EQ(h.skills->button(2).overlay, 0.f);
    EXPECT_GE(h.skills->skill1Mana(), 100.f) << "the other skill's mana is left alone";
    Seconds(25);
    EXPECT_NEAR(h.skills->button(2).overlay, 0.5f, 0.01f);
    Seconds(24.5f);
    EXPECT_FALSE(h.skills->IsCanUseSkill2()) << "49.5 s";
    EXPECT_FALSE(h.skills->button(2).interactable);
    Seconds(1);
    EXPECT_TRUE(h.skills->IsCanUseSkill2()) << "50.5 s";
    EXPECT_TRUE(h.skills->button(2).interactable);
}

// The start value of 100 plus 10 s at 2 per second gives 120, and the overlay follows as 120 / 100
// = 1.2. Code that draws the overlay must expect values above 1.
TEST_F(SkillSystemTest, ManaIsNotCapped) {
    Hero h = MakeCounting(Data());
    Seconds(10);
    EXPECT_NEAR(h.skills->skill1Mana(), 120.f, 0.1f);
    EXPECT_NEAR(h.skills->button(1).overlay, 1.2f, 0.01f);
}

TEST_F(SkillSystemTest, AcceptedHitsPayTheCurrentLevelsManaToBothSkillsEvenAnActiveOne) {
    struct Case {
        int storedLevel;
        float perHit;
    };
    // Level -1 means that no level is stored, which must act like level 0. Level 9 lies past the
    // table and is held at the last row, 9 mana.
    for (Case c : {Case{-1, 5}, Case{0, 5}, Case{1, 7}, Case{2, 9}, Case{9, 9}}) {
        SCOPED_TRACE(c.storedLevel);
        // Drops the level the previous case stored; without this the order of the cases would
        // matter.
        engine::PlayerPrefs::Close();
        if (c.storedLevel >= 0) PlayerPrefManager::SetUpgradeNumber(SkillName::Char3BaseAttack, c.storedLevel);
        Hero h = MakeCounting(Data());
        InputController::OnClickBt1();
        ASSERT_GT(h.skills->skill1Duration(), 0.f);
        // Taken after the click, which has already spent skill 1's mana. No frame runs before the
        // comparison, so regained mana cannot blur it.
        const float before1 = h.skills->skill1Mana(), before2 = h.skills->skill2Mana();
        h.skills->BaseAttackHit();
        h.skills->BaseAttackHit();
        EXPECT_FLOAT_EQ(h.skills->skill1Mana() - before1, 2 * c.perHit);
        EXPECT_FLOAT_EQ(h.skills->skill2Mana() - before2, 2 * c.perHit);
        // Removes this case's hero, so that the next case's clicks reach one skill system.
        engine::World::Get().Reset();
    }
}

// A cooldown of 0.5 s gives an overlay of 0.5 after 0.25 s. The later step brings the total to
// 0.52 s, just past the end.
TEST_F(SkillSystemTest, TheBaseAttackWaitsForItsCooldown) {
    Hero h = MakeCounting(Data());
    InputController::OnClickBt0();
    EXPECT_FALSE(h.Playing(SkillSystem::kBaseAttackTrack).empty()) << "the attack animation plays";
    EXPECT_FALSE(h.skills->button(0).interactable);
    EXPECT_FLOAT_EQ(h.skills->button(0).overlay, 0.f);
    Seconds(0.25f);
    EXPECT_NEAR(h.skills->button(0).overlay, 0.5f, 0.04f);
    EXPECT_FALSE(h.skills->IsCanUseBaseAttack());
    const float left = h.skills->baseAttackCooldown();
    // Empties the track so that a newly started animation would show; otherwise the first attack's
    // entry would hide whether the second press was accepted.
    h.anim().ClearTrack(SkillSystem::kBaseAttackTrack);
    InputController::OnClickBt0();
    EXPECT_TRUE(h.Playing(SkillSystem::kBaseAttackTrack).empty()) << "a press during the cooldown is ignored";
    EXPECT_FLOAT_EQ(h.skills->baseAttackCooldown(), left) << "and does not restart it";
    Seconds(0.27f);
    EXPECT_TRUE(h.skills->button(0).interactable);
    EXPECT_TRUE(h.skills->IsCanUseBaseAttack());
    InputController::OnClickBt0();
    EXPECT_FALSE(h.Playing(SkillSystem::kBaseAttackTrack).empty());
}

// The click only starts the animation; its event at 0.1 s turns the hit box on. It is still on
// 0.05 s later and off after 0.12 s, which brackets the tenth of a second.
TEST_F(SkillSystemTest, TheAttackEventSwitchesThePlainHitBoxOnForATenthOfASecond) {
    Hero h = MakeCounting(Data());
    InputController::OnClickBt0();
    EXPECT_FALSE(h.hitBox->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return h.hitBox->activeSelf(); }, 30)) << "the attack event at 0.1 s";
    EXPECT_EQ(Counting(h)->plainHits, 1);
    Seconds(0.05f);
    EXPECT_TRUE(h.hitBox->activeSelf());
    Seconds(0.07f);
    EXPECT_FALSE(h.hitBox->activeSelf());
    EXPECT_EQ(Counting(h)->plainHits, 1) << "the end-of-attack event does nothing";
}

TEST_F(SkillSystemTest, AHitTheEnemyAcceptsPaysManaAndARefusedOneDoesNot) {
    for (bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        Hero h = MakeCounting(Data());
        // Spends skill 1's 100 mana first, so what is left at the end comes from the hit and from
        // time alone.
        InputController::OnClickBt1();
        Enemy* enemy = MakeEnemy({h.position().x + 1.5f, 1}, {2, 2});
        enemy->accepts = accepts;
        InputController::OnClickBt0();
        Seconds(0.2f);
        EXPECT_EQ(enemy->hits, accepts ? 1 : 0);
        // An accepted hit gives 5 + 0.2 * 2 = 5.4, a refused one just the 0.4 of elapsed time. The
        // tolerance is far smaller than the 5 that separates them.
        EXPECT_NEAR(h.skills->skill1Mana(), (accepts ? 5.f : 0.f) + 0.2f * 2, 0.05f);
        engine::World::Get().Reset();
    }
}

// A clear fall is replaced by a small upward speed of 0.5. The nearly still -0.05 and the rise of
// 3 are kept, so an attack neither lifts a hero at rest nor cuts a jump short.
TEST_F(SkillSystemTest, AnAttackWhileFallingHoldsTheFall) {
    struct Case {
        float vy, expected;
    };
    Hero h = MakeCounting(Data());
    for (Case c : {Case{-5, 0.5f}, Case{-0.2f, 0.5f}, Case{-0.05f, -0.05f}, Case{3, 3}}) {
        SCOPED_TRACE(c.vy);
        // Clears the cooldown left by the previous case; otherwise this click would be ignored and
        // the velocity would stay as set.
        h.skills->ResetValue();
        h.body->SetVelocity({0, c.vy});
        InputController::OnClickBt0();
        // Read before a frame runs, so gravity has not changed the value yet.
        EXPECT_FLOAT_EQ(h.body->velocity().y, c.expected);
    }
}

// The block is a count, not a flag. With a flag, skill 1 ending at 2 s would free the base attack
// while skill 2 still blocks it until 4 s. The checks fall at 2.5 s and 4.5 s.
TEST_F(SkillSystemTest, TwoBlockingSkillsKeepTheBaseAttackBlockedUntilBothHaveEnded) {
    auto d = Data();
    d->skill1.canUseWithBaseAttack = d->skill2.canUseWithBaseAttack = false;
    d->skill1.upgradeInfo = {{0, 2, 0}};
    d->skill2.upgradeInfo = {{0, 4, 0}};
    Hero h = MakeCounting(d);
    InputController::OnClickBt1();
    InputController::OnClickBt2();
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 2);
    EXPECT_FALSE(h.skills->button(0).interactable);
    InputController::OnClickBt0();
    EXPECT_TRUE(h.Playing(SkillSystem::kBaseAttackTrack).empty()) << "blocked: a keyboard press does nothing either";
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    EXPECT_FALSE(h.skills->button(0).interactable) << "skill 2 still blocks";
    EXPECT_FALSE(h.skills->IsCanUseBaseAttack());
    Seconds(2);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_TRUE(h.skills->button(0).interactable);
    InputController::OnClickBt0();
    EXPECT_FALSE(h.Playing(SkillSystem::kBaseAttackTrack).empty());
}

// The button depends on both the block and the cooldown. The block ends at 0.2 s, the cooldown at
// 0.5 s; checks at 0.25 s and 0.55 s show that ending a block must not enable the button by
// itself.
TEST_F(SkillSystemTest, ABlockEndingDuringTheCooldownLeavesTheButtonToTheCooldown) {
    auto d = Data();
    d->skill1.canUseWithBaseAttack = false;
    d->skill1.upgradeInfo = {{0, 0.2f, 0}};
    Hero h = MakeCounting(d);
    // The attack has to come first, since the skill's block would refuse it.
    InputController::OnClickBt0();
    InputController::OnClickBt1();
    Seconds(0.25f);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_FALSE(h.skills->button(0).interactable) << "the cooldown still runs";
    Seconds(0.3f);
    EXPECT_TRUE(h.skills->button(0).interactable);
}

// A second use restarts the time but must not take the block and the protection again: the skill
// ends once, so a count of 2 would leave the hero blocked and protected for good.
TEST_F(SkillSystemTest, ASkillUsedAgainWhileItLastsHoldsItsBlockAndProtectionOnce) {
    auto d = Data();
    d->skill1.canUseWithBaseAttack = false;
    d->skill1.invincibleDuringUse = true;
    Hero h = MakeCounting(d);
    InputController::OnClickBt1();
    // At level 0 a hit pays 5, so 20 hits cover the cost of 100 without waiting 50 s, by which
    // time the skill would be over.
    for (int i = 0; i < 20; ++i) h.skills->BaseAttackHit();  // 100 mana from hits
    ASSERT_TRUE(h.skills->IsCanUseSkill1());
    Seconds(3);
    InputController::OnClickBt1();
    // 7 s were left of the first use. The new one sets the time to 10 s instead of adding up to
    // 17.
    EXPECT_NEAR(h.skills->skill1Duration(), 10.f, 0.001f) << "its time starts over";
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 1);
    EXPECT_EQ(h.status->skillProtectionCount(), 1);
    Seconds(10.1f);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_EQ(h.status->skillProtectionCount(), 0);
    EXPECT_TRUE(h.skills->IsCanUseBaseAttack());
    EXPECT_EQ(SkillUseReports(), 2);
}

// The same damage is dealt twice: during the 1 s skill it must be swallowed, and after 1.1 s it
// must take exactly 1 health, which shows that the protection was lifted.
TEST_F(SkillSystemTest, AnInvincibleSkillProtectsTheHeroWhileItLasts) {
    auto d = Data();
    d->skill2.invincibleDuringUse = true;
    d->skill2.upgradeInfo = {{0, 1, 0}};
    Hero h = MakeCounting(d);
    InputController::OnClickBt2();
    EXPECT_TRUE(h.status->isProtected());
    const float health = h.health->currentHealth();
    h.health->TakeDamage(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), health);
    Seconds(1.1f);
    EXPECT_FALSE(h.status->isProtected());
    h.health->TakeDamage(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), health - 1);
}

TEST_F(SkillSystemTest, ASkillFiredByTheBaseAttackReplacesThePlainHitWhileItLasts) {
    auto d = Data();
    d->skill1.triggerType = TriggerType::TriggerByBaseAttack;
    d->skill1.upgradeInfo = {{0, 1.5f, 0}};
    Hero h = MakeCounting(d);
    CountingSkills* skills = Counting(h);
    InputController::OnClickBt1();
    EXPECT_EQ(skills->skill1Attacks, 0) << "nothing happens on use";
    for (int attack = 1; attack <= 2; ++attack) {
        InputController::OnClickBt0();
        // Long enough for the attack event at 0.1 s and for the 0.5 s cooldown, so the next click
        // is accepted.
        Seconds(0.55f);
        EXPECT_EQ(skills->skill1Attacks, attack);
        EXPECT_EQ(skills->plainHits, 0);
        EXPECT_FALSE(h.hitBox->activeSelf());
    }
    // The two attacks took 1.1 s; this brings the total to 1.6 s, past the skill's 1.5 s.
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    InputController::OnClickBt0();
    Seconds(0.55f);
    EXPECT_EQ(skills->skill1Attacks, 2);
    EXPECT_EQ(skills->plainHits, 1) << "after the skill the plain hit is back";
}

// The third number is the total after both clicks, not an increase: TriggerOnUse stays at 1
// because the base attack must not fire it again. TriggerCustom answers to neither moment.
TEST_F(SkillSystemTest, TriggerTypesDecideWhenTheSkillsAttackFires) {
    struct Case {
        TriggerType type;
        int onUse;
        int afterABaseAttack;
    };
    for (Case c : {Case{TriggerType::TriggerOnUse, 1, 1}, Case{TriggerType::TriggerByBaseAttack, 0, 1},
                   Case{TriggerType::TriggerCustom, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto d = Data();
        d->skill2.triggerType = c.type;
        Hero h = MakeCounting(d);
        InputController::OnClickBt2();
        EXPECT_EQ(Counting(h)->skill2Attacks, c.onUse);
        InputController::OnClickBt0();
        // Reaches past the attack event at 0.1 s, where a skill fired by the base attack goes off.
        Seconds(0.2f);
        EXPECT_EQ(Counting(h)->skill2Attacks, c.afterABaseAttack);
        engine::World::Get().Reset();
    }
}

// Four clicks give two reports, since a use counts only once it is accepted and paid for.
TEST_F(SkillSystemTest, EachAcceptedUseIsReportedOnce) {
    MakeCounting(Data());
    InputController::OnClickBt1();
    InputController::OnClickBt1();  // no mana left
    InputController::OnClickBt2();
    InputController::OnClickBt0();  // the base attack is not a skill
    // Must stop the test on a mismatch, as the next line reads the first element.
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[0], (skills_test::QuestReport{TrackingPropertyName::UsingSkillCount, ModifyType::ADD, 1}));
}

// Steering is a plain flag on the controller, so the end of the skill has to set it back or the
// hero could no longer be steered.
TEST_F(SkillSystemTest, AControlMoveSkillTakesTheHerosSteeringUntilItEnds) {
    auto d = Data();
    d->skill1.isControlMove = true;
    d->skill1.upgradeInfo = {{0, 1, 0}};
    Hero h = MakeCounting(d);
    InputController::OnClickBt1();
    EXPECT_FALSE(h.controller->isCanControlMove);
    Seconds(1.1f);
    EXPECT_TRUE(h.controller->isCanControlMove);
}

TEST_F(SkillSystemTest, DeathEndsActiveSkillsAtOnceAndTheProtectionCountNeverGoesBelowZero) {
    auto d = Data();
    d->skill1.invincibleDuringUse = d->skill2.invincibleDuringUse = true;
    d->skill1.canUseWithBaseAttack = false;
    Hero h = MakeCounting(d);
    InputController::OnClickBt1();
    InputController::OnClickBt2();
    ASSERT_EQ(h.status->skillProtectionCount(), 2);
    // Something else cleared the protections while both skills still run; the hit then kills.
    h.status->ResetValue();
    Kill(h);
    ASSERT_TRUE(h.health->isDeath());
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    EXPECT_FLOAT_EQ(h.skills->skill2Duration(), 0.f);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_EQ(h.status->skillProtectionCount(), 0);
    // Ending skills that are no longer active, or an index that is no skill, must change nothing.
    h.skills->OnSkillEnd(1);
    h.skills->OnSkillEnd(2);
    h.skills->OnSkillEnd(3);
    EXPECT_EQ(h.status->skillProtectionCount(), 0);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_FALSE(h.skills->IsCanUseBaseAttack()) << "the dead do not attack";
    EXPECT_FALSE(h.skills->IsCanUseSkill1());
}

TEST_F(SkillSystemTest, TheEndEffectMarksASkillsEndButNotWhenTheHeroIsDead) {
    auto d = Data();
    d->skill1.upgradeInfo = {{0, 1, 0}};
    // The effect is assigned inside the kit, while the hero is being built, so it is already a
    // hidden child when the test looks it up.
    Hero h = MakeHero(d, [](engine::GameObject* go) {
        auto* s = go->AddComponent<CountingSkills>();
        s->endSkillEfx = SkillEffects::EndSkillEfx(PlayerName::Kenshin);
        return s;
    });
    engine::GameObject* efx = h.object->transform().Find("EndSkillEfx")->gameObject();
    EXPECT_FALSE(efx->activeSelf()) << "hidden until a skill ends";
    InputController::OnClickBt1();
    // Just past the 1 s duration. The effect hides itself again soon after it appears, so a longer
    // wait could miss it.
    Seconds(1.05f);
    EXPECT_TRUE(efx->activeSelf());

    // Hides the effect and refills the mana, so the second click is accepted and any later showing
    // would come from the death.
    h.skills->ResetValue();
    EXPECT_FALSE(efx->activeSelf());
    InputController::OnClickBt1();
    Kill(h);
    ASSERT_TRUE(h.health->isDeath());
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    EXPECT_FALSE(efx->activeSelf());
}

TEST_F(SkillSystemTest, RebirthRestores1000ManaAndShowsTheEndEffect) {
    Hero h = MakeHero(Data(), [](engine::GameObject* go) {
        auto* s = go->AddComponent<CountingSkills>();
        s->endSkillEfx = SkillEffects::EndSkillEfx(PlayerName::Kenshin);
        return s;
    });
    // Both skills are emptied first, so the 1000 mana checked below must come from the rebirth.
    InputController::OnClickBt1();
    InputController::OnClickBt2();
    Kill(h);
    // The effect is timed in game time; under slow motion the two 0.2 s steps below would cover
    // less of its growth.
    Seconds(2.1f);  // the death's slow motion is over
    ASSERT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    Broadcast(GameState::PlayerReborn);
    EXPECT_GE(h.skills->skill1Mana(), 1000.f);
    EXPECT_GE(h.skills->skill2Mana(), 1000.f);
    EXPECT_TRUE(h.skills->button(1).interactable);
    EXPECT_TRUE(h.skills->button(2).interactable);
    engine::GameObject* efx = h.object->transform().Find("EndSkillEfx")->gameObject();
    EXPECT_TRUE(efx->activeSelf());
    // Samples the growth midway: by 0.2 s the scale is past 3, and by 0.4 s it has stopped at 7
    // and the effect is hidden.
    Seconds(0.2f);
    EXPECT_GT(efx->transform().localScale().x, 3.f);
    Seconds(0.2f);
    EXPECT_FALSE(efx->activeSelf()) << "hidden once it has grown to 7";
    EXPECT_FLOAT_EQ(efx->transform().localScale().x, 7.f);
}

TEST_F(SkillSystemTest, RestartResetsEverything) {
    auto d = Data();
    d->skill1.canUseWithBaseAttack = false;
    Hero h = MakeCounting(d);
    // The base attack goes first, because skill 1 blocks it here. At 0.12 s the hit box is on,
    // between the event at 0.1 s and its switch-off about 0.1 s later, so the restart has to
    // cancel it midway.
    InputController::OnClickBt0();
    InputController::OnClickBt1();
    Seconds(0.12f);
    ASSERT_TRUE(h.hitBox->activeSelf());
    Broadcast(GameState::GameRestart);
    EXPECT_FALSE(h.hitBox->activeSelf());
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0.f);
    EXPECT_EQ(h.skills->baseAttackBlockCount(), 0);
    EXPECT_FLOAT_EQ(h.skills->baseAttackCooldown(), 0.f);
    // Set to exactly 100, not added to what was left or regained.
    EXPECT_FLOAT_EQ(h.skills->skill1Mana(), 100.f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.skills->button(i).interactable) << i;
}

// The click lists are static and outlive the hero, so the skill system has to take its handlers
// out when it is destroyed; one left behind would call into a dead object.
TEST_F(SkillSystemTest, TheButtonsAreBoundWhileTheSkillSystemLives) {
    Hero h = MakeCounting(Data());
    ASSERT_EQ(InputController::bt0.size(), 1u);
    ASSERT_EQ(InputController::bt1.size(), 1u);
    ASSERT_EQ(InputController::bt2.size(), 1u);
    engine::Object::Destroy(h.skills);
    // Destruction takes effect with the next frame. From then on h.skills must not be used.
    Frame();
    EXPECT_TRUE(InputController::bt0.empty());
    EXPECT_TRUE(InputController::bt1.empty());
    EXPECT_TRUE(InputController::bt2.empty());
    InputController::OnClickBt0();  // nothing left to call
}

TEST_F(SkillSystemTest, TheSkillTimeAndTheHitsManaFollowTheStoredLevelsButNotTheDamageOrCooldown) {
    // Levels are stored before the hero is made, because each info caches its level on first read.
    PlayerPrefManager::SetUpgradeNumber(SkillName::NINJUTSU, 1);
    PlayerPrefManager::SetUpgradeNumber(SkillName::Char3BaseAttack, 2);
    auto d = Data();
    d->baseAttack.originDamage = 3;
    Hero h = MakeCounting(d);
    InputController::OnClickBt1();
    // Stored level 1 gives 12 s instead of the 10 s of level 0.
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 12.f);
    const float mana = h.skills->skill1Mana();
    h.skills->BaseAttackHit();
    EXPECT_FLOAT_EQ(h.skills->skill1Mana() - mana, 9.f);
    // The damage of a hit is carried by the hit box's message component. It equals originDamage
    // although the base attack is at level 2, and the cooldown below likewise stays at 0.5 s.
    EXPECT_EQ(h.hitBox->GetComponent<PlayerBaseAttackMessage>()->damage, 3);
    InputController::OnClickBt0();
    EXPECT_FLOAT_EQ(h.skills->baseAttackCooldown(), 0.5f);
}

}  // namespace
