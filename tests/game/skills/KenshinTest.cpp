/*
 * Plays Kenshin's two skills frame by frame: a clone that runs ahead of the hero and copies his
 * attacks, and a fan of three bouncing shurikens. The tests press the skill buttons through
 * InputController, step time with Frame, Seconds or RunUntil, and read states and positions back.
 * Single shurikens are tested without a hero, with the camera alone setting the bounds they bounce
 * off. The kit tests need a hero who has landed and, for the mirrored actions, a clone that has
 * already taken its lead.
 */
#include <array>
#include <cmath>

#include "SkillsFixture.h"
#include "game/skills/kenshin/DominoSkill1.h"
#include "game/skills/kenshin/DominoSkill2.h"
#include "game/skills/kenshin/DominoSkillSystem.h"
#include "game/skills/kenshin/ShurikenFan.h"

using namespace GameScripts;
using skills_test::Hero;
using skills_test::SkillsTest;
using NinjutsuState = DominoSkill1::NinjutsuState;

namespace {

// Helpers that bring hero, clone or shuriken to a known state, so that a test starts from a steady
// run or a fresh throw and not from the fall or the fly-in.
class KenshinTest : public SkillsTest {
protected:
    // Kenshin's trigger types: the clone comes on use, the fan from the throwing animation.
    static std::shared_ptr<SkillData> KenshinData() {
        auto d = Data();
        d->skill2.triggerType = SkillInfo::TriggerType::TriggerCustom;
        return d;
    }

    // Kenshin on a long floor with his real kit, the camera over him.
    Hero MakeKenshin(const std::shared_ptr<SkillData>& d) {
        // The floor has to be there first: the wait below ends only when the hero has landed on it
        // and runs.
        Ground(-50, 400);
        MakeCamera({6, 3});
        Hero h = MakeHero(d, [](engine::GameObject* go) { return KenshinKit::Build(go); }, true);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void; a failed
        // landing is reported and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return h.controller->currentState() == PlayerState::Run; })) << "landed";
        return h;
    }
    // The unchecked cast holds only for heroes whose kit came from KenshinKit::Build, which
    // returns a DominoSkillSystem.
    static DominoSkillSystem* Kit(const Hero& h) { return static_cast<DominoSkillSystem*>(h.skills); }
    static DominoSkill1* Clone(const Hero& h) { return Kit(h)->clone(); }

    // The clone called up and running ahead of the hero.
    DominoSkill1* CloneOut(const Hero& h) {
        InputController::OnClickBt1();
        DominoSkill1* clone = Clone(h);
        EXPECT_TRUE(RunUntil([&] {
            // Both conditions are needed: NormalMove says the dash to the lead is over, Run that
            // the clone is on the ground and ready to jump or attack.
            return clone->currentNinjutsuState() == NinjutsuState::NormalMove &&
                   clone->currentState() == CharacterState::Run;
        })) << "the clone took its lead";
        return clone;
    }

    static int ActiveShurikens(const ShurikenFan& fan) {
        int n = 0;
        // An empty slot counts as 0, and an existing one adds 1 only while its object is active.
        for (const auto& s : fan) n += s && s->gameObject()->activeSelf();
        return n;
    }

    // One shuriken from the real template, flying from `at` along `direction` for `lifetime` seconds.
    static DominoSkill2* Shuriken(engine::Vec2 at, engine::Vec2 direction, float lifetime) {
        engine::GameObject* go = KenshinKit::ShurikenTemplate().Instantiate();
        auto* star = go->GetComponent<DominoSkill2>();
        // Direction and lifetime are set before Spawn, so the flight starts with the test's values
        // and not the template's.
        star->originAttackDirection = direction;
        star->durationTime = lifetime;
        star->Spawn(at);
        return star;
    }
};

// ---- the fan ----

TEST(ShurikenFanTest, ThreeShurikensFlyAt60_30And90DegreesFromStraightUp) {
    const auto d = FanDirections(90);
    // An angle a measured from straight up gives the direction (sin a, cos a). For 60 degrees that
    // is (c30, s30), about (0.87, 0.5), and for 30 degrees the two swap places.
    const float s30 = 0.5f, c30 = std::sqrt(3.f) / 2;
    EXPECT_NEAR(d[0].x, c30, 1e-5f);  // 60 from up: 30 above the horizontal
    EXPECT_NEAR(d[0].y, s30, 1e-5f);
    EXPECT_NEAR(d[1].x, s30, 1e-5f);  // 30 from up: 60 above the horizontal
    EXPECT_NEAR(d[1].y, c30, 1e-5f);
    EXPECT_NEAR(d[2].x, 1, 1e-5f);  // straight ahead
    EXPECT_NEAR(d[2].y, 0, 1e-5f);
}

// ---- shurikens ----

TEST_F(KenshinTest, AShurikenBouncesOffTheSidesOfTheView) {
    MakeCamera({0, 0});  // 16 x 9 at 16:9: x from -8 to 8
    DominoSkill2* star = Shuriken({6, 0}, {1, 0}, 3);
    float maxX = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The furthest point has to be sampled each frame, since the star has already flown back
        // when the loop ends.
        maxX = std::max(maxX, star->transform().position().x);
    }
    EXPECT_LT(star->currentAttackDirection().x, 0) << "turned back at the right edge";
    // The turn comes once the star is past the edge, so the peak lies a little beyond 8; the upper
    // bound of 8.5 allows for one step of overshoot.
    EXPECT_GT(maxX, 8);
    EXPECT_LT(maxX, 8.5f);
    EXPECT_LT(star->transform().position().x, 0) << "and flew back across the view";
    EXPECT_TRUE(star->gameObject()->activeSelf());
}

TEST_F(KenshinTest, AShurikenMovingDownBouncesTwoUnitsAboveTheBottomOfTheView) {
    MakeCamera({0, 0});  // y from -4.5 to 4.5: the floor is at -2.5
    DominoSkill2* star = Shuriken({0, 1}, {0, -1}, 3);
    // Starts at the spawn height, so any frame of the fall lowers it.
    float minY = 1;
    for (int i = 0; i < 40; ++i) {
        Frame();
        minY = std::min(minY, star->transform().position().y);
    }
    EXPECT_GT(star->currentAttackDirection().y, 0);
    EXPECT_LT(minY, -2.5f);
    // The lowest point lies between -3 and -2.5, well above the view's bottom at -4.5.
    EXPECT_GT(minY, -3.f) << "not at the bottom edge";
}

TEST_F(KenshinTest, AfterItsLifetimeAShurikenFliesStraightOnAndIsHiddenPastTheEdge) {
    MakeCamera({0, 0});
    // The lifetime of 0.2 s runs out before the star reaches the left edge at -8, so it no longer
    // bounces there.
    DominoSkill2* star = Shuriken({0, 0}, {-1, 0}, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return star->transform().position().x < -8.2f; }, 120)) << "did not bounce";
    EXPECT_LT(star->currentAttackDirection().x, 0);
    EXPECT_TRUE(star->gameObject()->activeSelf()) << "still flying between the edge and 2.5 beyond it";
    ASSERT_TRUE(RunUntil([&] { return !star->gameObject()->activeSelf(); }, 60));
    // Hiding happens 2.5 beyond the edge, at -8 - 2.5 = -10.5; the bounds leave half a unit for
    // the last step.
    EXPECT_LT(star->transform().position().x, -10.5f);
    EXPECT_GT(star->transform().position().x, -11.f);
}

TEST_F(KenshinTest, AShurikenCutsEveryEnemyItPassesThroughAndFliesOn) {
    MakeCamera({0, 0});
    Enemy* first = MakeEnemy({-2, 0});
    Enemy* second = MakeEnemy({1, 0});
    DominoSkill2* star = Shuriken({-5, 0}, {1, 0}, 1);
    // Set after the launch but before any frame runs, and so in time for the first enemy, three
    // units away.
    star->damageMessage->damage = 2;
    Seconds(0.6f);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 1);
    EXPECT_EQ(first->damage, 2);
    EXPECT_GT(star->transform().position().x, 1.5f) << "not stopped by the hits";
}

// ---- the kit ----

TEST_F(KenshinTest, TheKitHasAHiddenCloneAndThreeHiddenShurikensFromTheStart) {
    Hero h = MakeKenshin(KenshinData());
    ASSERT_NE(Clone(h), nullptr);
    EXPECT_FALSE(Clone(h)->gameObject()->activeSelf());
    EXPECT_EQ(ActiveShurikens(Kit(h)->shurikens()), 0);
    // Index 0 is the base attack, 1 the clone and 2 the shurikens.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.skills->HasSkill(i)) << i;
    EXPECT_FLOAT_EQ(Clone(h)->duration, 10) << "skill 1's level duration";
    EXPECT_EQ(Clone(h)->itemCollect->playerItemCollect(), h.collector) << "what the clone picks up is the hero's";
}

TEST_F(KenshinTest, TheCloneSpringsUpAtTheHeroDashesToALeadOfThreeAndHoldsIt) {
    Hero h = MakeKenshin(KenshinData());
    InputController::OnClickBt1();
    DominoSkill1* clone = Clone(h);
    EXPECT_TRUE(clone->gameObject()->activeSelf());
    EXPECT_EQ(clone->currentNinjutsuState(), NinjutsuState::Spawn);
    EXPECT_FLOAT_EQ(clone->skeletonAnimation->alpha(), 0) << "invisible while the effect plays";
    Frame();
    EXPECT_NEAR(clone->transform().position().x, h.position().x, 0.1f) << "on the hero, give or take a frame's run";
    // The spawn stage is short: the dash must begin within six frames.
    ASSERT_TRUE(RunUntil([&] { return clone->currentNinjutsuState() == NinjutsuState::FastMove; }, 6));
    EXPECT_GT(clone->skeletonAnimation->alpha(), 0);
    EXPECT_TRUE(clone->m_Body->simulated());
    Frame();
    EXPECT_FLOAT_EQ(clone->currentSpeed, 10) << "twice the game speed";
    ASSERT_TRUE(RunUntil([&] { return clone->currentNinjutsuState() == NinjutsuState::NormalMove; }, 120));
    Frame();
    EXPECT_FLOAT_EQ(clone->currentSpeed, 5);
    // The lead must stay within 0.3 of 3 in each of 120 frames, so a slow drift fails as surely as
    // a jump; the message gives the frame.
    for (int i = 0; i < 120; ++i) {
        Frame();
        const float lead = clone->transform().position().x - h.position().x;
        ASSERT_GT(lead, 2.7f) << i;
        ASSERT_LT(lead, 3.3f) << i;
    }
}

TEST_F(KenshinTest, TheCloneVanishesWhenItsLifetimeIsOver) {
    auto d = KenshinData();
    // Replaces the level list with one level whose middle value, 1.5, is the clone's lifetime in
    // seconds. It is done before the hero is built from this data.
    d->skill1.upgradeInfo = {{0, 1.5f, 0}};
    Hero h = MakeKenshin(d);
    InputController::OnClickBt1();
    DominoSkill1* clone = Clone(h);
    // Vanishing has two steps: the clone first turns invisible and leaves the physics, and its
    // object is switched off later, when the effect ends.
    ASSERT_TRUE(RunUntil([&] { return clone->currentNinjutsuState() == NinjutsuState::Despawn; }, 120));
    EXPECT_FALSE(clone->isAutoMove);
    EXPECT_FLOAT_EQ(clone->skeletonAnimation->alpha(), 0);
    EXPECT_FALSE(clone->m_Body->simulated());
    EXPECT_TRUE(clone->gameObject()->activeSelf()) << "until the vanishing effect is over";
    EXPECT_TRUE(RunUntil([&] { return !clone->gameObject()->activeSelf(); }, 120));
}

// The parameter says whether the input object is created before the hero or after him.
class CloneJumpTest : public KenshinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloneJumpTest, ATapMakesBothTheHeroAndTheCloneJumpWhateverTheUpdateOrder) {
    const bool inputFirst = GetParam();
    // Creation order is what varies the update order between input and hero, so the same tap is
    // tried with input updating on either side of him.
    if (inputFirst) engine::GameObject::Create("Input")->AddComponent<InputController>();
    Hero h = MakeKenshin(KenshinData());
    if (!inputFirst) engine::GameObject::Create("Input")->AddComponent<InputController>();
    DominoSkill1* clone = CloneOut(h);
    Seconds(0.2f);
    ASSERT_EQ(h.controller->currentState(), PlayerState::Run);
    ASSERT_EQ(clone->currentState(), CharacterState::Run);

    engine::Input::InjectTouchBegin(0, {600, 300});
    // The touch begins and ends before the next frame, the shortest tap there can be.
    engine::Input::InjectTouchEnd(0, {600, 300});
    bool heroJumped = false, cloneJumped = false;
    for (int i = 0; i < 4; ++i) {
        Frame();
        // The flags are latched over four frames because hero and clone may react on different
        // ones; comparing both states in a single frame would depend on the update order.
        heroJumped |= h.controller->currentState() == PlayerState::Jump;
        cloneJumped |= clone->currentState() == CharacterState::Jump;
    }
    EXPECT_TRUE(heroJumped);
    EXPECT_TRUE(cloneJumped);
    // Twenty more frames give a tap that was handled twice time to show up as a double jump.
    Frame(20);
    EXPECT_NE(clone->currentState(), CharacterState::DoubleJump) << "one tap, one jump";
}

INSTANTIATE_TEST_SUITE_P(InputBeforeOrAfterTheHero, CloneJumpTest, ::testing::Bool());

TEST_F(KenshinTest, WhileTheCloneIsOutItRepeatsTheHerosBaseAttack) {
    Hero h = MakeKenshin(KenshinData());
    DominoSkill1* clone = CloneOut(h);
    InputController::OnClickBt0();
    auto* entry = clone->skeletonAnimation->AnimationState()->GetCurrent(SkillSystem::kBaseAttackTrack);
    ASSERT_NE(entry, nullptr);
    // The base attack has two animations, and the test accepts either.
    EXPECT_TRUE(entry->AnimationName() == "attack1" || entry->AnimationName() == "attack2");
    ASSERT_TRUE(RunUntil([&] { return clone->baseAttackCollider->activeSelf(); }, 20)) << "its own attack event";
    EXPECT_TRUE(h.hitBox->activeSelf()) << "and the hero's own hit";
    // The clone's hit area opens only briefly, and 0.15 s after it was seen active it must be
    // closed again.
    Seconds(0.15f);
    EXPECT_FALSE(clone->baseAttackCollider->activeSelf());
}

TEST_F(KenshinTest, ShurikenIsThrownAtTheThrowingEventAndTwiceOverWhileTheCloneIsOut) {
    Hero h = MakeKenshin(KenshinData());
    InputController::OnClickBt2();
    EXPECT_EQ(h.Playing(SkillSystem::kSkill2Track), "throw");
    EXPECT_EQ(ActiveShurikens(Kit(h)->shurikens()), 0) << "released by the event, not by the use";
    ASSERT_TRUE(RunUntil([&] { return ActiveShurikens(Kit(h)->shurikens()) == 3; }, 20));
    const engine::Vec2 point = Kit(h)->spawnSkill2Point->transform().position();
    EXPECT_LT(std::abs(Kit(h)->shurikens()[0]->transform().position().x - point.x), 0.5f);

    // The restart hides the hero's first three shurikens, so the count of six below starts from
    // zero.
    Broadcast(GameState::GameRestart);
    EXPECT_EQ(ActiveShurikens(Kit(h)->shurikens()), 0);
    DominoSkill1* clone = CloneOut(h);
    InputController::OnClickBt2();
    ASSERT_TRUE(RunUntil([&] {
        // Hero and clone each own a fan of three, so the two counts are added.
        return ActiveShurikens(Kit(h)->shurikens()) + ActiveShurikens(clone->shurikens()) == 6;
    }, 20)) << "three from the hero, three from the clone";
}

TEST_F(KenshinTest, ShurikenHitsPayNoMana) {
    Hero h = MakeKenshin(KenshinData());
    const engine::Vec2 point = Kit(h)->spawnSkill2Point->transform().position();
    // Four units ahead of the throwing point and three units tall, so the enemy stands in the way
    // of the shuriken that flies straight ahead.
    Enemy* enemy = MakeEnemy({point.x + 4, point.y}, {1, 3});
    InputController::OnClickBt2();
    const float mana = h.skills->skill1Mana();
    Seconds(0.6f);
    ASSERT_GE(enemy->hits, 1);
    // Skill 1's mana grows by 2 a second, so 0.6 s gives 1.2; mana paid for a hit would push the
    // gain above the tolerance. The assertion before it makes sure there was a hit to pay for.
    EXPECT_NEAR(h.skills->skill1Mana() - mana, 0.6f * 2, 0.05f) << "regeneration only";
}

TEST_F(KenshinTest, TheClonesShurikensLeaveWhenTheCloneVanishes) {
    auto d = KenshinData();
    // A lifetime of 1.2 s leaves room for a throw and still ends within the 120 frames waited.
    d->skill1.upgradeInfo = {{0, 1.2f, 0}};
    Hero h = MakeKenshin(d);
    DominoSkill1* clone = CloneOut(h);
    InputController::OnClickBt2();
    ASSERT_TRUE(RunUntil([&] { return ActiveShurikens(clone->shurikens()) == 3; }, 20));
    ASSERT_TRUE(RunUntil([&] { return clone->currentNinjutsuState() == NinjutsuState::Despawn; }, 120));
    // The stars are not hidden at once: with their time at zero or below they stop bouncing and
    // fly out of the view.
    for (const auto& s : clone->shurikens()) EXPECT_LE(s->currentDuration, 0);
    EXPECT_GT(ActiveShurikens(Kit(h)->shurikens()), 0) << "the hero's own keep bouncing";
}

TEST_F(KenshinTest, TheCloneOutlivesTheHerosDeathButNotARestart) {
    Hero h = MakeKenshin(KenshinData());
    DominoSkill1* clone = CloneOut(h);
    Kill(h);
    // The hero's skill timer falls to zero on death while the clone's own timer keeps running, so
    // the two must not be treated as one value.
    EXPECT_FLOAT_EQ(h.skills->skill1Duration(), 0);
    EXPECT_TRUE(clone->gameObject()->activeSelf());
    EXPECT_GT(clone->currentDuration(), 0);
    InputController::OnClickBt0();
    EXPECT_EQ(clone->skeletonAnimation->AnimationState()->GetCurrent(SkillSystem::kBaseAttackTrack), nullptr)
        << "no mirroring without the skill";
    Broadcast(GameState::GameRestart);
    EXPECT_FALSE(clone->gameObject()->activeSelf());
}

TEST_F(KenshinTest, WithoutAThrowingAnimationShurikenIsUnavailable) {
    Ground(-50, 400);
    // Capturing starts before MakeHero because the message is logged while the hero is being set
    // up.
    engine::LogCapture log;
    Hero h = MakeHero(KenshinData(), [](engine::GameObject* go) {
        DominoSkillSystem* kit = KenshinKit::Build(go);
        // The name is changed after Build and before MakeHero returns, so the kit looks the
        // animation up later than Build, during the rest of the set-up.
        kit->animationAttackSkill2 = "no-such-throw";
        return kit;
    });
    EXPECT_TRUE(log.Contains("SHURIKEN is unavailable"));
    EXPECT_FALSE(h.skills->HasSkill(2));
    EXPECT_FALSE(h.skills->button(2).interactable);
    const float mana = h.skills->skill2Mana();
    InputController::OnClickBt2();
    // An exact comparison works because no frame runs between the two readings, so nothing has
    // regenerated.
    EXPECT_FLOAT_EQ(h.skills->skill2Mana(), mana) << "no mana spent on nothing";
    // Only the shurikens are lost; the clone stays available.
    EXPECT_TRUE(h.skills->HasSkill(1));
}

}  // namespace
