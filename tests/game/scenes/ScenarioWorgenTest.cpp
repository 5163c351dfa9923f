// Worgen's kit in a real run: RAGE's werewolf form driving the hero's own body, FEAST's pack of wolves, at
// the first and the top upgrade level as authored; and the bot using both kits' skills.
#include <memory>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "game/session/Autoplay.h"
#include "game/skills/worgen/WorgenSkillSystem.h"
#include "tests/game/scenes/KitScenarioFixture.h"

using namespace scenario_test;
using GameScripts::WorgenSkill1;
using GameScripts::WorgenSkill2;
using GameScripts::WorgenSkillSystem;

namespace {

// The helpers here are static and reach the running game through the fixture's accessors, so they
// hold only after a boot has succeeded; each test asserts that first. Upgrade levels are counted
// from 0, so the defaults boot both skills at their first level.
class ScenarioWorgenTest : public KitScenarioTest {
protected:
    ScenarioWorgenTest() : KitScenarioTest(GameScripts::PlayerName::Worgen) {}
    [[nodiscard]] bool BootWorgen(int rageLevel = 0, int feastLevel = 0) { return BootAt(rageLevel, feastLevel); }
    // Casting to a reference throws when the booted hero has another skill system, so a wrong boot
    // fails here and not later on a null pointer.
    static WorgenSkillSystem& kit() { return dynamic_cast<WorgenSkillSystem&>(skills()); }
    static WorgenSkill1& werewolf() { return *kit().skill1; }
    // Two switches decide this, the hero's component and his skeleton renderer. A false result
    // says that at least one of them is off, not that both are.
    static bool HeroFigureShown() {
        return hero()->enabled() && hero()->GetComponent<engine::anim::SkeletonRenderer>()->enabled();
    }
    static bool WerewolfShown() { return werewolf().enabled() && werewolf().figure->activeSelf(); }
    // An empty slot in the pack counts as no wolf, since the pointer is tested before it is asked.
    static int WolvesOut() {
        int n = 0;
        for (const auto& w : kit().wolves()) n += w && w->isOut();
        return n;
    }
    // Counts the end-of-skill rings: each one starts small again.
    void CountEndEffects(int& rings) {
        // Only the hero's direct children are searched, and the last one with the name is kept.
        engine::GameObject* ring = nullptr;
        for (size_t i = 0; i < hero()->transform().childCount(); ++i)
            if (hero()->transform().GetChild(i)->gameObject()->name() == "EndSkillEfx")
                ring = hero()->transform().GetChild(i)->gameObject();
        // A failed assertion leaves this helper alone: the calling test goes on with no counter
        // installed and rings still at 0.
        ASSERT_TRUE(ring);
        // The callback writes to the caller's counter by reference, so that variable must outlive
        // the frames being run. The last scale is kept inside the callback between calls, which is
        // why the lambda is mutable.
        onFrame = [&rings, ring = engine::Handle<engine::GameObject>(ring), last = 0.f]() mutable {
            if (!ring) return;
            // An inactive ring reads as scale 0, so switching it off and on again counts as a
            // fresh start.
            const float scale = ring->activeSelf() ? ring->transform().localScale().x : 0.f;
            // A ring is counted when it appears or when it shrinks. Scales of 0, 0.2, 0.8, 0.1
            // count two: one at 0 to 0.2, one at 0.8 to 0.1, where it was restarted without being
            // switched off.
            if (scale > 0 && (last == 0 || scale < last)) ++rings;
            last = scale;
        };
    }
};

// ---- RAGE ----

class RageLevels : public ScenarioWorgenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RageLevels, TheWerewolfRunsTheHerosOwnBodyForTheLevelsDurationThenHandsItBack) {
    // The parameter picks the level: true is the highest one the content has for the skill, false
    // is level 0. The expected duration is then read from the same content, so retuning the skill
    // does not break the test.
    const int level = GetParam() ? TopLevel("skill1") : 0;
    ASSERT_TRUE(BootWorgen(level));
    const float duration = Level("skill1", level)["duration"].get<float>();
    ASSERT_TRUE(HeroFigureShown());
    ASSERT_FALSE(WerewolfShown());

    Button(1);
    EXPECT_FLOAT_EQ(skills().skill1Duration(), duration);
    EXPECT_FALSE(HeroFigureShown()) << "his controller off and his figure hidden";
    EXPECT_TRUE(WerewolfShown());
    // Protection is a count, not a flag. It must be exactly 1 here and back at 0 after the skill,
    // so a share taken twice or never returned shows up.
    EXPECT_EQ(status().skillProtectionCount(), 1);
    // RAGE is the first skill, yet its transformation plays on the track named for the second, so
    // that is the track to look at.
    EXPECT_EQ(werewolf().skeletonAnimation->AnimationState()->GetCurrent(GameScripts::SkillSystem::kSkill2Track)
                  ->AnimationName(),
              Content("heroes/skills_worgen.json")["werewolf"]["animRageTransform"]);

    // The hero's object moves on at the run's speed: the camera, the distance and everything else keyed on
    // him follow the werewolf.
    const float x0 = heroPosition().x, meters0 = run().metterRun;
    const float cam0 = engine::Camera::main()->transform().position().x;
    Seconds(1);
    // A speed held for one second equals the distance covered, so both the position and the metres
    // run are compared with the game speed itself.
    EXPECT_NEAR(heroPosition().x - x0, run().gameSpeed, 0.2f);
    EXPECT_NEAR(run().metterRun - meters0, run().gameSpeed, 0.2f);
    EXPECT_GT(engine::Camera::main()->transform().position().x - cam0, heroPosition().x - x0)
        << "the camera keeps up (and still closes in on its lead)";
    EXPECT_EQ(werewolf().transform().position(), heroPosition()) << "one body";

    // A tap makes the werewolf jump, and with it the hero.
    const float ground = groundY();
    Tap();
    Frame(12);
    EXPECT_GT(groundY(), ground + 0.5f);
    // The jump has to end in the run state again before the test waits for the end of RAGE, so a
    // werewolf stuck in the air fails here.
    ASSERT_TRUE(RunUntil([] { return werewolf().currentState() == GameScripts::CharacterState::Run; }, 120));

    // At 60 frames a second this limit is the skill's whole duration. More than a second of it has
    // already been used above, and that much is left as slack.
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, static_cast<int>(duration * 60)));
    EXPECT_TRUE(HeroFigureShown());
    EXPECT_FALSE(WerewolfShown());
    EXPECT_EQ(status().skillProtectionCount(), 0);
    const float x1 = heroPosition().x;
    Seconds(1);
    EXPECT_NEAR(heroPosition().x - x1, run().gameSpeed, 0.2f) << "the hero runs on himself";
}

INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, RageLevels, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Top" : "First"; });

TEST_F(ScenarioWorgenTest, InWerewolfFormTheBaseAttackIsTheClawWhoseEventStrikesForRagesDamageWithoutMana) {
    ASSERT_TRUE(BootWorgen());
    // The hero is stopped before the change and the werewolf after it, each by a flag of its own,
    // so that neither carries the shared body on towards the enemy.
    hero()->isAutoMove = false;
    Button(1);
    werewolf().isAutoMove = false;
    GameScripts::EnemyHealth* target = StrongEnemy(1.6f);
    ASSERT_TRUE(target);
    Seconds(0.8f);  // the transformation and the enemy's own arrival
    // Health and mana are read after the wait, so the damage and the mana gained are measured from
    // just before the attack button.
    const int before = target->currentHealth();
    const float mana = skills().skill2Mana();
    Button(0);
    auto* claw = werewolf().skeletonAnimation->AnimationState()->GetCurrent(GameScripts::SkillSystem::kBaseAttackTrack);
    ASSERT_TRUE(claw);
    EXPECT_EQ(claw->AnimationName(), Content("heroes/skills_worgen.json")["werewolf"]["animationMeleeAttack"]);
    // The collider comes on during the claw's animation and not with the button, so up to half a
    // second is allowed for it.
    ASSERT_TRUE(RunUntil([] { return kit().gojSkill1AttackCollider->activeSelf(); }, 30)) << "the claw's event";
    EXPECT_FALSE(skills().baseAttackCollider->activeSelf()) << "no plain hit instead";
    Frame(3);
    // The loss must equal one hit exactly; a collider that struck on each of the three frames
    // would take too much.
    EXPECT_EQ(before - target->currentHealth(), Damage("skill1"));
    Seconds(0.2f);
    EXPECT_FALSE(kit().gojSkill1AttackCollider->activeSelf());
    // Counts 3 frames for the hit, 12 for the 0.2 seconds and 1 more. At 2 mana a second these 16
    // frames give about 0.53 by themselves. The tolerance of 0.5 is worth another 15 frames, which
    // leaves room for the wait for the claw's event.
    const float frames = 3 + 12 + 1;
    EXPECT_NEAR(skills().skill2Mana() - mana, 2.f * kFrame * frames, 0.5f) << "claw hits pay no mana";
}

TEST_F(ScenarioWorgenTest, TheWerewolfPicksUpForTheHeroTakesHisHitsAndHisDeathBringsTheHeroBack) {
    ASSERT_TRUE(BootWorgen());
    // Unprotected on a copy of the data only this hero sees, so the hits land.
    skills().skillData = std::make_shared<GameScripts::SkillData>(*skills().skillData);
    skills().skillData->skill1.invincibleDuringUse = false;
    // Two points of health give the two arrows below separate jobs: the first must lower it, the
    // second must kill.
    ASSERT_TRUE(HurtDownTo(2));
    Button(1);
    // Checked before anything is shot: if he were still protected, the arrows would do nothing and
    // the test would fail further down for a less obvious reason.
    ASSERT_FALSE(status().isProtected());
    const int coins = run().coinCount;
    Place("Items/Coin", heroPosition() + engine::Vec2{3, 0.8f});
    ASSERT_TRUE(RunUntil([&] { return run().coinCount > coins; }, 60)) << "picked up for the hero";

    ASSERT_TRUE(ShootArrow(3));
    ASSERT_TRUE(RunUntil([] { return health().currentHealth() < 2; }, 60)) << "the hero's body was hit";
    ASSERT_TRUE(ShootArrow(3));
    ASSERT_TRUE(RunUntil([] { return health().isDeath(); }, 60));
    // An exact 0 is expected, so death has to clear the timer; one merely frozen partway would not
    // pass.
    EXPECT_EQ(skills().skill1Duration(), 0.f) << "death ends RAGE";
    EXPECT_TRUE(HeroFigureShown());
    EXPECT_FALSE(WerewolfShown());
    EXPECT_EQ(hero()->currentState(), GameScripts::PlayerState::Death) << "the hero's own death plays";
}

TEST_F(ScenarioWorgenTest, OnceTheStageIsClearedTheWerewolfDoesNotJumpAndRagesEndGivesNoControlBack) {
    ASSERT_TRUE(BootWorgen());
    // The stage is cleared before RAGE starts, so the werewolf has to take over the lost control
    // on its arrival and cannot rely on hearing the message while active.
    Broadcast(GameState::ClearStage);
    Button(1);
    Frame();
    EXPECT_FALSE(hero()->isCanControlMove);
    EXPECT_FALSE(werewolf().isCanControlMove);
    const float ground = groundY();
    Tap();
    // In the level test above 12 frames are enough for a jump to rise more than half a unit, so
    // after 15 a jump could not be missed.
    Frame(15);
    EXPECT_NEAR(groundY(), ground, 0.05f) << "no jump into the portal's way";
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, 60 * 10));
    // The end of RAGE is when the hero takes his body back, so his control is checked once more
    // after it.
    EXPECT_FALSE(hero()->isCanControlMove);
}

// ---- FEAST ----

class FeastLevels : public ScenarioWorgenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FeastLevels, ThePackOfTheLevelsSizeStartsFourUnitsBehindAndLeavesOneAfterAnother) {
    const int level = GetParam() ? TopLevel("skill2") : 0;
    ASSERT_TRUE(BootWorgen(0, level));
    const int pack = Level("skill2", level)["addtionalDataInt1"].get<int>();
    const float duration = Level("skill2", level)["duration"].get<float>();
    // The wolves already exist before the skill is used: the list has its full size while none of
    // them is out. The button only sends them.
    ASSERT_EQ(kit().wolves().size(), static_cast<size_t>(pack));
    // Each wolf lives a tenth of a second longer than the one before. With a duration of 5 and a
    // pack of 3 the times are 5, 5.1 and 5.2.
    for (int i = 0; i < pack; ++i)
        EXPECT_FLOAT_EQ(kit().wolves()[static_cast<size_t>(i)]->liveTime, duration + 0.1f * static_cast<float>(i));
    EXPECT_EQ(WolvesOut(), 0);
    int rings = 0;
    // The counter is installed before the button is pressed, so a ring shown too early, at the
    // start of the skill, would be counted too.
    CountEndEffects(rings);

    Button(2);
    EXPECT_FLOAT_EQ(skills().skill2Duration(), duration);
    EXPECT_EQ(WolvesOut(), pack);
    EXPECT_EQ(kit().totalFeastSpawn(), pack);
    for (const auto& wolf : kit().wolves()) {
        EXPECT_NEAR(wolf->transform().position().x, heroPosition().x - 4, 0.01f);
        EXPECT_EQ(wolf->currentFeastState(), WorgenSkill2::FeastState::ConstantSpeed);
        // The speed may lie anywhere from 2 to 5 above the run's. At a game speed of 6 that is 8
        // to 11, enough to catch up with the hero from behind.
        EXPECT_GE(wolf->currentSpeed, run().gameSpeed + 2) << "behind the hero: faster";
        EXPECT_LE(wolf->currentSpeed, run().gameSpeed + 5);
    }
    // The conversion to whole frames cuts off any fraction, so two frames are added for the timer
    // to reach 0.
    ASSERT_TRUE(RunUntil([] { return skills().skill2Duration() <= 0; }, static_cast<int>(duration * 60) + 2));
    // The first wolf lives exactly the skill's time; each next one a tenth of a second more.
    EXPECT_GE(WolvesOut(), pack - 1);
    // This ring belongs to the timer: it has come while later wolves of the pack may still be out.
    EXPECT_EQ(rings, 1);
    // The last wolf leaves 0.1 * (pack - 1) seconds after the first, so this wait has 0.2 seconds
    // to spare. For a pack of 3 it is 0.4 against 0.2.
    Seconds(0.1f * static_cast<float>(pack) + 0.1f);
    EXPECT_EQ(WolvesOut(), 0);
    EXPECT_EQ(rings, 1) << "the last wolf going after the timer ends nothing more";
}

INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, FeastLevels, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Top" : "First"; });

TEST_F(ScenarioWorgenTest, AWolfFarAheadSlowsBelowTheGameSpeedAndThenNeverLeaps) {
    ASSERT_TRUE(BootWorgen());
    Button(2);
    WorgenSkill2& wolf = *kit().wolves()[0];
    Frame();
    // Carried well ahead of the hero: it picks a new speed at once, below the run's.
    wolf.transform().SetPosition({heroPosition().x + wolf.frontOffsetX + 2, groundY() + 0.2f});
    // The new speed must be in place within two frames of the move, without waiting for an older
    // choice to run out.
    Frame(2);
    const float g = run().gameSpeed;
    // Ahead of the hero the range lies below the run's speed: at a game speed of 6 the wolf keeps
    // to between 4 and 5, so the hero draws level again.
    EXPECT_GE(wolf.currentSpeed, g - 2);
    EXPECT_LE(wolf.currentSpeed, g - 1);
    bool leapt = false;
    // The wolf was put 2 units past the offset and loses 1 to 2 units a second, so it stays ahead
    // for about these 60 frames. The loop stops early once it has dropped back to the offset.
    for (int i = 0; i < 60 && wolf.transform().position().x > heroPosition().x + wolf.frontOffsetX; ++i) {
        Frame();
        // A jump counts only while the wolf is slower than the run, and one such frame is enough,
        // as the flag is never cleared.
        leapt |= wolf.currentState() == GameScripts::CharacterState::Jump && wolf.currentSpeed < g;
    }
    EXPECT_FALSE(leapt) << "a wolf slower than the run never jumps";
}

TEST_F(ScenarioWorgenTest, WhenTheLastWolfHasBittenFeastEndsThereWithOneEndEffect) {
    ASSERT_TRUE(BootWorgen());
    // The hero stands still so that the prey, 5 units ahead, is reached by the wolves and not by
    // him.
    hero()->isAutoMove = false;
    GameScripts::EnemyHealth* prey = StrongEnemy(5);
    ASSERT_TRUE(prey);
    int rings = 0;
    CountEndEffects(rings);
    const float mana = skills().skill1Mana();
    Button(2);
    const int pack = WolvesOut();
    ASSERT_GE(pack, 1);
    ASSERT_TRUE(RunUntil([] { return WolvesOut() == 0; }, 60 * 3)) << "every wolf bit";
    // The timer must be cleared to exactly 0 when the pack is gone, since it would otherwise run
    // on with no wolf left.
    EXPECT_EQ(skills().skill2Duration(), 0.f) << "ended with the last wolf, well before its time";
    EXPECT_EQ(rings, 1);
    // The prey starts with kStrongEnemy health. A pack of 3 with 10 damage must take exactly 30,
    // so a wolf that bites twice or leaves without biting fails this.
    EXPECT_EQ(kStrongEnemy - prey->currentHealth(), pack * Damage("skill2"))
        << "one bite each";
    // The wait above lasts 3 seconds at most, and 2 mana a second come back by themselves, so
    // anything from 6 upwards would have to come from the bites.
    EXPECT_LT(skills().skill1Mana() - mana, 2.f * 3) << "bites pay no mana";
    const int left = prey->currentHealth();
    // A whole duration is waited out, which passes the moment at which the timer would have ended
    // the skill a second time.
    Seconds(Level("skill2", 0)["duration"].get<float>());
    EXPECT_EQ(rings, 1) << "the timer has nothing left to end";
    EXPECT_EQ(prey->currentHealth(), left);
    EXPECT_TRUE(skills().IsCanUseSkill1());
}

TEST_F(ScenarioWorgenTest, WolvesLeaveCoinsTakeNoShotsAndAreNeverOnTheHerosLayer) {
    ASSERT_TRUE(BootWorgen());
    Button(2);
    // The coin lies 1.5 units behind the hero and the pack starts 4 behind, so the wolves cross it
    // while he runs away from it. A coin picked up can only be theirs.
    engine::GameObject* coin = Place("Items/Coin", heroPosition() + engine::Vec2{-1.5f, 0.35f});
    ASSERT_TRUE(coin);
    const int coins = run().coinCount;
    // A wolf ahead of the hero has also passed the coin, so its place can serve as the sign that
    // the crossing is over.
    ASSERT_TRUE(RunUntil([] { return kit().wolves()[0]->transform().position().x > heroPosition().x; }, 120))
        << "the pack ran past the coin";
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_EQ(run().coinCount, coins);
    // An arrow flies through the pack to the hero.
    const float health0 = health().currentHealth();
    ASSERT_TRUE(ShootArrow(4));
    ASSERT_TRUE(RunUntil([&] { return health().currentHealth() < health0; }, 90));
    for (const auto& wolf : kit().wolves()) {
        const auto colliders = CollidersOf(*wolf->gameObject());
        // Without this check a wolf that has no colliders would pass the loop below untested.
        ASSERT_FALSE(colliders.empty());
        for (engine::Collider2D* c : colliders) EXPECT_NE(c->gameObject()->layer, game::Layer::Player);
    }
}

// ---- the bot ----

class BotUsesBothSkills : public ScenarioTest, public ::testing::WithParamInterface<int> {};

// The parameter is the hero's number as given on the command line, 1 for Edger and 4 for Worgen.
TEST_P(BotUsesBothSkills, WithEdgerAndWorgen) {
    ASSERT_TRUE(Boot({"--hero", std::to_string(GetParam())}));
    game::Autoplay bot;
    bool used1 = false, used2 = false;
    // The bot has 90 seconds of game time, and the run stops as soon as both skills have been
    // seen.
    for (int i = 0; i < 60 * 90 && !(used1 && used2); ++i) {
        // The bot acts before the frame runs, so its choice takes effect in that same frame.
        bot.BeforeFrame();
        Frame();
        // Frames without a hero are passed over before his skills are read.
        if (!hero()) continue;
        // A skill counts as used when its timer is found running after any frame, and the flag
        // then stays set.
        used1 |= skills().skill1Duration() > 0;
        used2 |= skills().skill2Duration() > 0;
    }
    EXPECT_TRUE(used1);
    EXPECT_TRUE(used2);
}

INSTANTIATE_TEST_SUITE_P(Heroes, BotUsesBothSkills, ::testing::Values(1, 4),
                         [](const auto& p) { return p.param == 1 ? "Edger" : "Worgen"; });

}  // namespace
