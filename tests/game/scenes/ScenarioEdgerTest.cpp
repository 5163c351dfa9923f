// Edger's kit in a real run: FURY's aura, speed and protection, FLASH's falling blades, at the first and the
// top upgrade level as authored.
#include <cmath>
#include <set>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "game/skills/edger/Char1SkillSystem.h"
#include "tests/game/scenes/KitScenarioFixture.h"

using namespace scenario_test;
using GameScripts::Char1Skill2;
using GameScripts::Char1SkillSystem;

namespace {

// Boots the hero at chosen upgrade levels, presses the in-game buttons and reads speed, aura, mana
// and blades back while frames pass. Durations, damage and the landing height come from the
// content tables, so retuning them needs no change here. The static helpers reach through the hero
// to his skill system and need a successful boot first. CountDrops takes over the per-frame
// callback, so a test installs it before the stretch it measures. Tests that need a still scene
// turn the hero's auto move off.
class ScenarioEdgerTest : public KitScenarioTest {
protected:
    ScenarioEdgerTest() : KitScenarioTest(GameScripts::PlayerName::Edger) {}
    float Duration(const char* action, int level) const { return Level(action, level)["duration"].get<float>(); }
    [[nodiscard]] bool BootEdger(int furyLevel = 0, int flashLevel = 0) { return BootAt(furyLevel, flashLevel); }
    static Char1SkillSystem& kit() { return dynamic_cast<Char1SkillSystem&>(skills()); }
    static GameScripts::SkillInfo& info(int skill) {
        return skill == 1 ? kit().skillData->skill1 : kit().skillData->skill2;
    }
    static engine::GameObject& aura() { return *kit().gojAttackSkill1; }
    // Returns an empty string both when the track has no entry and when it holds an empty
    // animation, so comparing with "" means that nothing plays on the aura's track.
    static std::string AuraPlaying() {
        auto* entry = hero()->skeletonAnimation->AnimationState()->GetCurrent(Char1SkillSystem::kAuraTrack);
        return entry && !entry->IsEmptyAnimation() ? entry->AnimationName() : std::string();
    }
    static std::vector<Char1Skill2*> Blades(bool outOnly = true) {
        std::vector<Char1Skill2*> out;
        for (const auto& blade : kit().blades())
            if (blade && (!outOnly || blade->gameObject()->activeSelf())) out.push_back(blade.get());
        return out;
    }
    // Counts blade drops: a blade that starts falling.
    void CountDrops(int& drops) {
        // The set of falling blades lives inside the callback and changes from frame to frame,
        // hence mutable. It starts empty, so a blade already falling at the first sample counts as
        // a drop. The counter is held by reference and must outlive the callback.
        onFrame = [&drops, falling = std::set<const Char1Skill2*>()]() mutable {
            if (!hero()) return;
            for (Char1Skill2* b : Blades()) {
                const bool isFalling = b->isMoving();
                if (isFalling && !falling.count(b)) ++drops;
                // A blade that has stopped is forgotten, so the same object counts again if it is
                // reused and falls once more.
                if (isFalling) falling.insert(b);
                else falling.erase(b);
            }
        };
    }
    // Distance is checked once a frame, so the real spacing is the first whole number of frames
    // past the set distance. At game speed 9 a frame covers 0.15 units; for a distance of 2 that
    // gives floor(13.33) + 1 = 14 frames, or 2.1 units. It takes the plain game speed, so it does
    // not fit a run under FURY.
    static float BladeSpacing() {
        const float perFrame = run().gameSpeed * kFrame;
        return (std::floor(Char1SkillSystem::kDistanceSpawnSkill2 / perFrame) + 1) * perFrame;
    }
};

// ---- FURY ----

class FuryLevels : public ScenarioEdgerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FuryLevels, RunsAtOneAndAHalfTimesTheGameSpeedProtectedInsideTheAuraForTheLevelsDuration) {
    const int level = GetParam() ? TopLevel("skill1") : 0;
    ASSERT_TRUE(BootEdger(level));
    const float duration = Duration("skill1", level);
    EXPECT_FLOAT_EQ(info(1).duration(), duration);
    const float gameSpeed = run().gameSpeed;
    ASSERT_FLOAT_EQ(hero()->currentSpeed, gameSpeed);
    ASSERT_FALSE(aura().activeSelf());

    Button(1);
    EXPECT_FLOAT_EQ(skills().skill1Duration(), duration);
    EXPECT_FLOAT_EQ(hero()->currentSpeed, gameSpeed * 1.5f);
    EXPECT_TRUE(aura().activeSelf());
    EXPECT_EQ(AuraPlaying(), Content("heroes/skills_edger.json")["aura"]["animationAttackSkill1"]);
    EXPECT_EQ(status().skillProtectionCount(), 1);
    const float x0 = heroPosition().x;
    Seconds(1);
    EXPECT_NEAR(heroPosition().x - x0, gameSpeed * 1.5f, 0.2f) << "the body runs at that speed";

    // One second is already spent, so this stops 0.1 s before the end and the next wait goes 0.1 s
    // past it. With a duration of 5 the checks fall at 4.9 s and 5.1 s.
    Seconds(duration - 1.1f);
    EXPECT_GT(skills().skill1Duration(), 0.f);
    EXPECT_TRUE(aura().activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(skills().skill1Duration(), 0.f);
    EXPECT_FLOAT_EQ(hero()->currentSpeed, run().gameSpeed);
    EXPECT_FALSE(aura().activeSelf());
    EXPECT_EQ(AuraPlaying(), "");
    EXPECT_EQ(status().skillProtectionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, FuryLevels, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Top" : "First"; });

TEST_F(ScenarioEdgerTest, TheAuraCutsOnEntryThenOncePerSecondInAllAmongTheEnemiesThatStayAndPaysNoMana) {
    ASSERT_TRUE(BootEdger());
    hero()->isAutoMove = false;  // stands, so what is inside stays inside
    GameScripts::EnemyHealth* first = StrongEnemy(0.8f);
    GameScripts::EnemyHealth* second = StrongEnemy(6);
    ASSERT_TRUE(first && second);
    const int damage = Damage("skill1");
    Button(1);
    const float mana = skills().skill2Mana();
    Frame(3);
    EXPECT_GE(HitsTaken(first, damage), 1) << "cut as the aura came on around it";
    EXPECT_EQ(HitsTaken(second, damage), 0);

    // Once the first has had its second-long wait, the second walks in: cut at once, timer or not.
    Seconds(1.2f);
    const int firstBefore = HitsTaken(first, damage);
    second->transform().SetPosition({heroPosition().x - 0.6f, groundY()});
    Frame(2);
    EXPECT_EQ(HitsTaken(second, damage), 1);

    const int before = HitsTaken(first, damage) + HitsTaken(second, damage);
    Seconds(3);
    // Hits on both enemies are summed because they share one timer. Three seconds give about 3
    // hits that way, while a timer for each enemy would give about 6 and break the upper limit.
    const int during = HitsTaken(first, damage) + HitsTaken(second, damage) - before;
    EXPECT_GE(during, 2) << "one hit a second between the two";
    EXPECT_LE(during, 4) << "not one a second for each";
    EXPECT_GE(HitsTaken(first, damage), firstBefore);
    EXPECT_EQ((kStrongEnemy - first->currentHealth()) % damage, 0) << "each hit is FURY's damage";
    // Mana comes back at 2 a second. Since the sample, 1.2 + 3 s and 3 + 2 frames have passed, so
    // the gain is 2 x 4.283, about 8.57; mana paid for the hits would push it over the 0.1 margin.
    EXPECT_NEAR(skills().skill2Mana() - mana, 2.f * (4.2f + 2 * kFrame + 3 * kFrame), 0.1f)
        << "the seconds' mana only";
}

// ---- FLASH ----

class FlashLevels : public ScenarioEdgerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlashLevels, DropsABladeAtTheUseAndOneEveryTwoUnitsRunWhileItLasts) {
    const int level = GetParam() ? TopLevel("skill2") : 0;
    ASSERT_TRUE(BootEdger(0, level));
    const float duration = Duration("skill2", level);
    int drops = 0;
    // Installed before the press, so the blade dropped at the use is counted too; that is the 1 in
    // the expected number of drops.
    CountDrops(drops);
    Button(2);
    EXPECT_FLOAT_EQ(skills().skill2Duration(), duration);
    EXPECT_EQ(Blades().size(), 1u) << "the first at once";
    const float x0 = heroPosition().x;
    ASSERT_TRUE(RunUntil([] { return skills().skill2Duration() <= 0; }, static_cast<int>(duration * 60) + 5));
    // This local hides the fixture's run(), which is why the next line names it through
    // ScenarioTest. As an example for the drop count, 45 units at a spacing of 2.1 give 1 + 21.4,
    // so 22 drops pass and 20 do not.
    const float run = heroPosition().x - x0;
    EXPECT_NEAR(run, duration * ScenarioTest::run().gameSpeed, 0.3f);
    // One per 2 units, checked once a frame: each comes at the first frame past 2.
    EXPECT_NEAR(static_cast<float>(drops), 1 + run / BladeSpacing(), 1.f);
    const int atEnd = drops;
    Seconds(2);
    EXPECT_EQ(drops, atEnd) << "none once the skill is over";
    EXPECT_GE(Blades(false).size(), 10u) << "made in advance, more when all are out";
}

INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, FlashLevels, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Top" : "First"; });

TEST_F(ScenarioEdgerTest, ABladeCutsAsItFallsBlastsWhereItLandsAndStaysThereUntilItLeavesTheView) {
    ASSERT_TRUE(BootEdger());
    hero()->isAutoMove = false;
    Button(2);
    ASSERT_EQ(Blades().size(), 1u);
    Char1Skill2* blade = Blades()[0];
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    const engine::Vec2 view = cam->transform().position();
    // The blade appears relative to the camera, not the hero: 3 units right of its centre and
    // about 2 above the top of the view.
    EXPECT_NEAR(blade->transform().position().x, view.x + 3, 0.01f);
    EXPECT_NEAR(blade->transform().position().y, view.y + cam->orthographicSize + 2, 0.4f);
    // An enemy right under it: the falling cut and the landing blast.
    GameScripts::EnemyHealth* under = StrongEnemy(blade->transform().position().x - heroPosition().x);
    ASSERT_TRUE(under);
    const float mana = skills().skill1Mana();
    ASSERT_TRUE(RunUntil([&] { return !blade->isMoving(); }, 120));
    // This value is the height where the blade stops: it is compared with the local y, although
    // its key names X.
    const float height = Content("heroes/skills_edger.json")["blade"]["localPosXStopMove"].get<float>();
    EXPECT_FLOAT_EQ(blade->transform().localPosition().y, height);
    // Read in the very frame the blade stopped, because two frames later the blast collider must
    // be off again.
    EXPECT_TRUE(blade->colExplosion->activeSelf()) << "the blast, for one step";
    Frame(2);
    EXPECT_FALSE(blade->colExplosion->activeSelf());
    EXPECT_FALSE(blade->colDmg->activeSelf());
    EXPECT_EQ(HitsTaken(under, Damage("skill2")), 2) << "one cut, one blast";
    EXPECT_EQ((kStrongEnemy - under->currentHealth()) % Damage("skill2"), 0);
    EXPECT_NEAR(skills().skill1Mana() - mana, 0, 2.f) << "no mana for the blade's hits";

    // It stays where it landed until it is 2 units past the left edge of the view.
    const engine::Vec2 landed = blade->transform().position();
    hero()->isAutoMove = true;
    ASSERT_TRUE(RunUntil([&] { return !blade->gameObject()->activeSelf(); }, 60 * 8));
    EXPECT_EQ(blade->transform().position(), landed);
    // The view has moved on, so its edge is read afresh. With the camera at x 50 and a half width
    // of 8, the limit is 50 - 8 - 2 = 40, and the blade must lie between 39.7 and 40.2.
    const engine::Camera* now = engine::Camera::main();
    EXPECT_LT(landed.x, now->transform().position().x - now->halfWidth() - 2 + 0.2f);
    EXPECT_GT(landed.x, now->transform().position().x - now->halfWidth() - 2 - 0.3f);
}

TEST_F(ScenarioEdgerTest, ABladeLandingOnACoinLeavesItAndIsNoTargetForEnemyShots) {
    ASSERT_TRUE(BootEdger());
    hero()->isAutoMove = false;
    Button(2);
    Char1Skill2* blade = Blades()[0];
    const float height = Content("heroes/skills_edger.json")["blade"]["localPosXStopMove"].get<float>();
    engine::GameObject* coin = Place("Items/Coin", {blade->transform().position().x, height + 0.6f});
    ASSERT_TRUE(coin);
    const int coins = run().coinCount;
    ASSERT_TRUE(RunUntil([&] { return !blade->isMoving(); }, 120));
    Frame(3);
    EXPECT_TRUE(coin->activeInHierarchy()) << "blades pick nothing up";
    EXPECT_EQ(run().coinCount, coins);
    // An arrow flying at the landed blade passes it by.
    engine::GameObject* arrow = ShootArrow(blade->transform().position().x - heroPosition().x + 1.5f);
    // The arrow starts 1.5 units beyond the blade, so it has to cross the blade to reach the hero:
    // with the blade 3 ahead, it starts 4.5 ahead.
    ASSERT_TRUE(arrow);
    const float health0 = health().currentHealth();
    ASSERT_TRUE(RunUntil([&] { return !arrow->activeInHierarchy(); }, 120));
    EXPECT_LT(health().currentHealth(), health0) << "it flew on to the hero";
    const auto colliders = CollidersOf(*blade->gameObject());
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(colliders.empty());
    for (engine::Collider2D* c : colliders) EXPECT_NE(c->gameObject()->layer, game::Layer::Player);
}

// ---- both ----

TEST_F(ScenarioEdgerTest, RefusedPressesChangeNeitherTheSpeedNorTheAuraAndDropNoBlade) {
    ASSERT_TRUE(BootEdger());
    Button(1);
    Button(2);
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0 && skills().skill2Duration() <= 0; }, 60 * 10));
    Seconds(3);
    const size_t bladesOut = Blades().size();
    // Makes sure that the press on FURY below is one to be refused.
    ASSERT_FALSE(skills().IsCanUseSkill1());
    Button(1);
    Button(2);
    Frame();
    EXPECT_FLOAT_EQ(hero()->currentSpeed, run().gameSpeed);
    EXPECT_FALSE(aura().activeSelf());
    EXPECT_EQ(AuraPlaying(), "");
    // At most, not equal: a blade that was out before may leave the view during the frame.
    EXPECT_LE(Blades().size(), bladesOut);
}

TEST_F(ScenarioEdgerTest, AfterTheStageIsClearedNoSkillGivesTheJumpBackAndANewStageRestartsTheBladeSpacing) {
    ASSERT_TRUE(BootEdger());
    Broadcast(GameState::ClearStage);
    ASSERT_FALSE(hero()->isCanControlMove);
    Button(1);
    Button(2);
    EXPECT_GT(skills().skill1Duration(), 0.f);
    EXPECT_FALSE(hero()->isCanControlMove) << "at the use";
    ASSERT_TRUE(RunUntil([] { return skills().skill2Duration() <= 0; }, 60 * 10));
    EXPECT_FALSE(hero()->isCanControlMove) << "at FLASH's end";
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, 60 * 10));
    EXPECT_FALSE(hero()->isCanControlMove) << "at FURY's end";

    // The next stage puts the hero back at its start: the blades go on every 2 units from there.
    Broadcast(GameState::ComeInPortal);
    EXPECT_TRUE(hero()->isCanControlMove);
    skills().RestoreMana(1000);
    Button(2);
    Seconds(1);
    // Moves the hero back 60 units, as a new stage would. If the spacing still counted from the
    // old x, he would have to run those 60 units again before the next blade.
    hero()->transform().SetPosition(heroPosition() - engine::Vec2{60, 0});
    Broadcast(GameState::ComeInPortal);
    EXPECT_FLOAT_EQ(kit().currentPosXSpawnSkill2(), heroPosition().x);
    int drops = 0;
    CountDrops(drops);
    const float x0 = heroPosition().x;
    Seconds(1.5f);
    // The blade of the press fell before the count began, so there is no extra 1 here. At speed 9,
    // 1.5 s cover 13.5 units, and 13.5 / 2.1 gives about 6 drops.
    EXPECT_NEAR(static_cast<float>(drops), (heroPosition().x - x0) / BladeSpacing(), 1.f);
    EXPECT_GE(drops, 2) << "not waiting to get back to where the last one fell";
}

}  // namespace
