// Thor's kit in a real run, at the first and the top upgrade level: the chain lightning and the storm cloud
// with their authored durations and damage, how many they strike and when, and whom they must pass over.
#include <map>

#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyHealth.h"
#include "game/run/CameraController.h"
#include "game/skills/thor/Char2SkillSystem.h"
#include "tests/game/scenes/KitScenarioFixture.h"

using namespace scenario_test;
using GameScripts::Char2Skill1;
using GameScripts::Char2Skill2;
using GameScripts::Char2SkillSystem;
using GameScripts::EnemyHealth;
using LightningState = Char2Skill1::LightningState;

namespace {

// The parameter: 0 for both skills at their first level, 1 for both at their top level.
class ScenarioThorTest : public KitScenarioTest, public ::testing::WithParamInterface<int> {
protected:
    ScenarioThorTest() : KitScenarioTest(GameScripts::PlayerName::Thor) {}
    // The top level is looked up for each action on its own, so the two skills need not have the
    // same number of levels.
    int LevelOf(const char* action) const { return GetParam() == 0 ? 0 : TopLevel(action); }
    float Duration(const char* action) const { return Level(action, LevelOf(action))["duration"].get<float>(); }
    // Thor at `skill1Level` and `skill2Level`, standing still on a stage that places nothing more, so what is
    // placed stays where it is in the view.
    [[nodiscard]] bool BootThor(int skill1Level, int skill2Level) {
        if (!BootAt(skill1Level, skill2Level)) return false;
        // Enemies are placed by their distance from the hero, so he has to stand still for those
        // distances to hold.
        hero()->isAutoMove = false;
        Seconds(1.5f);  // the view settles on the standing hero
        return true;
    }
    // The cast is unchecked and holds only because this fixture boots Thor, whose skill system is
    // of this type.
    static Char2SkillSystem& kit() { return static_cast<Char2SkillSystem&>(skills()); }
    static Char2Skill1& chain() { return *kit().skill1; }
    static Char2Skill2& cloud() { return *kit().cloud(); }
    // A strong enemy, or one of `path` with `health`, on the ground `ahead` of the hero.
    static EnemyHealth* Put(float ahead, const std::string& path = {}, int health = kStrongEnemy) {
        // Without a path the `health` argument is not used, as StrongEnemy sets up its own. A null
        // result means the placing failed, which callers assert on.
        if (path.empty()) return StrongEnemy(ahead);
        engine::GameObject* go = Place(path, {heroPosition().x + ahead, groundY()});
        auto* enemy = go ? go->GetComponent<EnemyHealth>() : nullptr;
        if (!enemy) return nullptr;
        // The health is set before ResetValue, so that the enemy starts from the new value.
        enemy->health = health;
        enemy->ResetValue();
        return enemy;
    }
    // Every hit on `enemies` as the frame it landed on, recorded from now on.
    void RecordHits(const std::vector<EnemyHealth*>& enemies) {
        // Starts from the enemies' present health, then compares it after each frame and stores
        // the drop as damage: from 100 to 70 is a hit of 30. Two hits on one enemy in the same
        // frame would show as one with their sum. It replaces the frame hook, so a test that wants
        // its own hook too has to wrap this one afterwards.
        _last.clear();
        hits.clear();
        for (EnemyHealth* e : enemies) _last[e] = e->currentHealth();
        // The list is captured by copy because the argument is gone by the time the hook runs.
        onFrame = [this, enemies] {
            for (EnemyHealth* e : enemies)
                if (e->currentHealth() != _last[e]) {
                    hits.push_back({e, frames(), _last[e] - e->currentHealth()});
                    _last[e] = e->currentHealth();
                }
        };
    }
    struct Hit {
        EnemyHealth* enemy;
        long frame;
        int damage;
    };
    std::vector<Hit> hits;

private:
    // The health each recorded enemy had when last looked at.
    std::map<EnemyHealth*, int> _last;
};

// ---- CHAIN ----

TEST_P(ScenarioThorTest, ChainStrikesThreeOfFourEnemiesInViewOneLinkEveryTenthOfASecondForItsLevelsDuration) {
    ASSERT_TRUE(BootThor(LevelOf("skill1"), LevelOf("skill2")));
    const float duration = Duration("skill1");
    const int damage = Damage("skill1");
    // All four are in view at a spacing of 1.5, one more than the chain may strike.
    std::vector<EnemyHealth*> four = {Put(4), Put(5.5f), Put(7), Put(8.5f)};
    for (auto* e : four) ASSERT_TRUE(e);
    Frame();

    Button(1);
    EXPECT_FLOAT_EQ(skills().skill1Duration(), duration);
    EXPECT_TRUE(kit().ptcsEfxSkill2->isPlaying()) << "the aura while it lasts";
    EXPECT_EQ(chain().currentState(), LightningState::None) << "nothing fires on use";
    // Recording starts after the skill is used, and it sets the frame hook that is wrapped just
    // below.
    RecordHits(four);
    bool plainHitBoxOn = false;
    // Copies the recording hook so the new one can call it first; assigning onFrame alone would
    // lose the hits.
    auto record = onFrame;
    onFrame = [&] {
        record();
        // Once true it stays true, so a hit box that is on for a single frame is still noticed.
        plainHitBoxOn = plainHitBoxOn || skills().baseAttackCollider->activeSelf();
    };
    const float mana = skills().skill1Mana();
    const long pressed = frames();
    // The skill itself strikes nothing; it is this base attack, made while the skill lasts, that
    // sets off the chain.
    Button(0);
    ASSERT_TRUE(RunUntil([] { return chain().currentState() == LightningState::End; }, 60));
    // The hand counts as a target too, so 4 stands for the hand and three enemies.
    EXPECT_EQ(chain().lightninngBolt->targetCount(), 4) << "from his hand through three enemies";
    ASSERT_TRUE(RunUntil([] { return chain().currentState() == LightningState::None; }, 30));
    // Asserted, because hits.back() below needs at least one hit.
    ASSERT_EQ(hits.size(), 3u) << "only three links";
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].damage, damage);
        if (i > 0) {
            // At 60 frames a second 0.1 s is 6 frames. The tolerance is one frame and a little for
            // rounding, so gaps of 5 to 7 frames pass.
            EXPECT_NEAR(static_cast<float>(hits[i].frame - hits[i - 1].frame) * kFrame,
                        Char2Skill1::kTimePerLightningChain, kFrame * 1.01f) << "a link every 0.1 s";
        }
    }
    const long ended = frames();
    EXPECT_NEAR(static_cast<float>(ended - hits.back().frame) * kFrame, Char2Skill1::kTimeLightningEnd, 2 * kFrame);
    EXPECT_EQ(chain().lightninngBolt->targetCount(), 1) << "back to his hand alone";
    EXPECT_FALSE(plainHitBoxOn) << "the chain replaces the plain hit";
    // Only the steady 2 mana a second may show here; mana paid for a hit would lift the value
    // above it.
    EXPECT_NEAR(skills().skill1Mana(), mana + 2.f * static_cast<float>(frames() - pressed) * kFrame, 0.05f)
        << "chain hits pay no mana";

    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, static_cast<int>(duration * 60) + 5));
    // The time is counted from the attack, which came after the skill had started, so it falls
    // somewhat short of the full duration.
    EXPECT_NEAR(static_cast<float>(frames() - pressed) * kFrame, duration, 0.6f);
    Frame();
    EXPECT_FALSE(kit().ptcsEfxSkill2->isPlaying());
}

// ---- WRATH ----

TEST_P(ScenarioThorTest, TheCloudStrikesTwoEnemiesInTurnAtMostOnceASecondForItsLevelsDuration) {
    ASSERT_TRUE(BootThor(LevelOf("skill1"), LevelOf("skill2")));
    const float duration = Duration("skill2");
    const int damage = Damage("skill2");
    // Under the cloud: it rides at the top of the view, a little right of its centre.
    const float underCloud = cloud().transform().position().x - heroPosition().x;
    // Put adds the hero's position, so the cloud's place is given relative to him. The two stand
    // one unit to either side of it.
    std::vector<EnemyHealth*> two = {Put(underCloud - 1), Put(underCloud + 1)};
    for (auto* e : two) ASSERT_TRUE(e);
    Frame();

    Button(2);
    const long used = frames();
    EXPECT_FLOAT_EQ(skills().skill2Duration(), duration);
    EXPECT_FALSE(cloud().isCanAttack()) << "flying in";
    RecordHits(two);
    ASSERT_TRUE(RunUntil([] { return cloud().isCanAttack(); }, 60));
    EXPECT_NEAR(static_cast<float>(frames() - used) * kFrame, Char2Skill2::spawnTime, 2 * kFrame);
    // The cloud stops striking before the skill runs out, leaving despawnTime for flying off, as
    // the check below measures.
    ASSERT_TRUE(RunUntil([] { return !cloud().isCanAttack(); }, static_cast<int>(duration * 60)));
    const long left = frames();
    EXPECT_NEAR(static_cast<float>(left - used) * kFrame, duration - Char2Skill2::despawnTime, 2 * kFrame);
    Seconds(1);
    EXPECT_FALSE(cloud().tfCloud1->activeSelf()) << "flown off";

    // About one strike a second over the striking time, never the same enemy twice running.
    const float striking = duration - Char2Skill2::spawnTime - Char2Skill2::despawnTime;
    // The bounds follow the striking time: 6 seconds, for example, would allow from 6 / 1.2 - 1 =
    // 4 up to 6 + 1 = 7 strikes.
    EXPECT_GE(static_cast<float>(hits.size()), striking / 1.2f - 1);
    EXPECT_LE(static_cast<float>(hits.size()), striking + 1);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].damage, damage);
        if (i == 0) continue;
        EXPECT_NE(hits[i].enemy, hits[i - 1].enemy) << "strike " << i;
        // One frame less than a second is accepted, for a timer that falls between two frames.
        EXPECT_GE(hits[i].frame - hits[i - 1].frame, 60 - 1) << "at most one strike a second";
    }
}

// Runs each TEST_P above twice, and the names end in Level1 or TopLevel so a failure shows which
// level it was.
INSTANTIATE_TEST_SUITE_P(FirstAndTopLevel, ScenarioThorTest, ::testing::Values(0, 1),
                         [](const auto& level) { return level.param == 0 ? "Level1" : "TopLevel"; });

// ---- whom the lightning passes over ----

class ScenarioThorTargetsTest : public ScenarioThorTest {};

TEST_F(ScenarioThorTargetsTest, TrapsDyingEnemiesAndEnemiesBackInTheirPoolAreNeverStruck) {
    // These tests use TEST_F and so have no parameter. The levels are given outright, since
    // LevelOf would ask for one.
    ASSERT_TRUE(BootThor(0, 0));
    // The trap and the dying enemy both stand nearer to the hero than the live ones, so the chain
    // has to reach past them.
    EnemyHealth* trap = Put(3.5f, "Traps/Trap_WoodSpikes");
    EnemyHealth* dying = Put(5, "Enemies/Enemy_Blazer", 1);
    std::vector<EnemyHealth*> live = {Put(6.5f), Put(8), Put(9.5f)};
    for (auto* e : {trap, dying, live[0], live[1], live[2]}) ASSERT_TRUE(e);
    // One point of damage uses up the single point of health it was placed with.
    ASSERT_TRUE(dying->TakenDamage(1));
    ASSERT_TRUE(dying->isDead()) << "in its death animation, still in the box";
    const int trapHealth = trap->currentHealth();
    Frame();

    Button(1);
    RecordHits({trap, live[0], live[1], live[2]});
    auto record = onFrame;
    engine::GameObject* gone = nullptr;
    onFrame = [&] {
        record();
        // The second enemy of the chain goes back to its pool between the first link and its own.
        if (!gone && !hits.empty()) {
            ASSERT_EQ(chain().targets().size(), 3u) << "the three live ones, nothing else";
            gone = chain().targets()[1].get();
            gone->SetActive(false);
        }
    };
    Button(0);
    ASSERT_TRUE(RunUntil([] { return chain().currentState() == LightningState::End; }, 60));
    ASSERT_TRUE(RunUntil([] { return chain().currentState() == LightningState::None; }, 30));
    ASSERT_TRUE(gone);
    // Three targets less the one taken away leaves two hits.
    ASSERT_EQ(hits.size(), 2u) << "the chain went on past the one taken back";
    for (const Hit& hit : hits) EXPECT_NE(hit.enemy->gameObject(), gone);
    EXPECT_NE(hits[0].enemy, hits[1].enemy);
    EXPECT_EQ(trap->currentHealth(), trapHealth);
    // Still at its full starting health, so no link struck it after it was switched off.
    EXPECT_EQ(gone->GetComponent<EnemyHealth>()->currentHealth(), kStrongEnemy);
}

TEST_F(ScenarioThorTargetsTest, ALoneEnemyUnderTheCloudIsStruckOnceAndTheCloudTouchesNothing) {
    ASSERT_TRUE(BootThor(0, 0));
    EXPECT_EQ(cloud().transform().parent(), &GameScripts::CameraController::instance->transform()) << "rides the view";
    std::vector<engine::Collider2D*> bodies;
    cloud().gameObject()->GetComponentsInChildren(bodies, true);
    EXPECT_TRUE(bodies.empty()) << "no collider: it picks nothing up, takes no hit and opens no portal";

    // Placed straight below the cloud, by the same reckoning from the hero as in the test with two
    // enemies.
    EnemyHealth* lone = Put(cloud().transform().position().x - heroPosition().x);
    ASSERT_TRUE(lone);
    Frame();
    Button(2);
    RecordHits({lone});
    ASSERT_TRUE(RunUntil([] { return skills().skill2Duration() <= 0; }, 60 * 10));
    // The cloud does not strike the same enemy twice running, so with nobody else there the first
    // strike is also the last.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(cloud().currentEnemy(), lone->gameObject());
}

}  // namespace
