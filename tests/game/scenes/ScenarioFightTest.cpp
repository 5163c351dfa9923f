// Fighting on the first stage: kills, hits taken, and the score they make.
#include "game/enemies/EnemyHealth.h"
#include "game/run/GameConstant.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::GameConstant;
using GameScripts::TrackingPropertyName;

namespace {

// Each test boots a run, silences the level flow, waits until the hero runs on the ground, then
// places enemies or traps ahead and lets him meet them. The landing has to come before the
// placing, because the ground height is taken from the hero's own y. Counters, combo, health and
// quest reports are then compared with amounts from the content tables and GameConstant. Authored
// finds one entry by its key, and the fixture's StrikeDown times the swing by distance.
class ScenarioFightTest : public ScenarioTest {
protected:
    // The enemy, trap or shot of that key in content/enemies/enemies.json.
    nlohmann::json Authored(const char* list, const std::string& key) const {
        // Kept in a local because the loop below refers into it.
        const nlohmann::json table = Content("enemies/enemies.json");
        for (const auto& e : table[list])
            if (e["key"] == key) return e;
        // Records a failure without stopping the test; the caller gets a null value.
        ADD_FAILURE() << key << " is not in " << list;
        return {};
    }
    engine::GameObject* PlaceOnGround(const std::string& path, float ahead) const {
        return Place(path, {heroPosition().x + ahead, groundY()});
    }
};

TEST_F(ScenarioFightTest, ABaseAttackThatKillsAnEnemyCountsTheKillRaisesComboAndScoreAndPaysMana) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    engine::GameObject* enemy = PlaceOnGround("Enemies/Enemy_Blazer", 6);
    ASSERT_TRUE(enemy);
    const float health0 = health().currentHealth();
    ASSERT_TRUE(
        RunUntil([&] { return enemy->transform().position().x - heroPosition().x < kStrikeDistance; }, 120));
    // Mana and the frame number are taken right before the press, so the wait for the enemy stays
    // out of the sum.
    const float mana1 = skills().skill1Mana(), mana2 = skills().skill2Mana();
    const long pressed = frames();
    Touch(hud().btBaseAttack);  // the in-game display's base-attack button
    auto* target = enemy->GetComponent<GameScripts::EnemyHealth>();
    ASSERT_TRUE(RunUntil([&] { return target->isDead(); }, 60)) << "one swing downs a one-health enemy";
    EXPECT_FALSE(hero()->jumpRequest().pending()) << "a tap on a button is no jump";

    EXPECT_EQ(health().currentHealth(), health0) << "the swing landed before the enemy's";
    EXPECT_EQ(run().unitKillCount, 1);
    EXPECT_EQ(run().combo(), 1);
    EXPECT_EQ(run().comboCount, 1);
    EXPECT_EQ(run().comboScore(), GameConstant::scorePerCombo);
    // Metres count in whole numbers: 12.7 metres run add 12.
    EXPECT_EQ(run().GetTotalScore(), GameConstant::scorePerUnitKill + GameConstant::scorePerCombo +
                                         static_cast<int>(run().metterRun));
    EXPECT_EQ(
        ReportsOf(TrackingPropertyName::KillMonsterCount),
        (std::vector<Report>{{TrackingPropertyName::KillMonsterCount, GameScripts::ModifyType::ADD, 1}}));
    // Both skills gain the hit's mana on top of what the seconds gave.
    const float perHit = Content("heroes/skills.json")["heroes"]["Raven"]["skillData"]["baseAttack"]
                                                      ["upgradeInfo"][0]["manaRestorePerHit"]
                                                          .get<float>();
    // Mana returns at 2 a second: 30 frames since the press give 2 x 30 / 60 = 1, and the hit's
    // own mana comes on top.
    const float regen = 2.f * static_cast<float>(frames() - pressed) * kFrame;
    EXPECT_NEAR(skills().skill1Mana(), mana1 + regen + perHit, 0.01f);
    EXPECT_NEAR(skills().skill2Mana(), mana2 + regen + perHit, 0.01f);
}

TEST_F(ScenarioFightTest, TrapsAndArrowsTakeTheirAuthoredDamageAndBreakTheCombo) {
    ASSERT_TRUE(Boot({"--hero", "3"}));  // Kenshin's health lasts for all three
    QuietStage();
    ASSERT_TRUE(Landed());
    struct Case {
        const char* path;
        const char* list;
        std::string key;  // whose damage counts: the trap's, or the enemy's shot's
        float ahead;
        int trapsDestroyed;
    };
    // The archer hurts through its arrow, so the damage is looked up in the projectiles list under
    // the key of its shot.
    const nlohmann::json archer = Authored("enemies", "Enemy_Antbow");
    for (const Case& c : {Case{"Traps/Trap_WoodSpikes", "traps", "Trap_WoodSpikes", 4, 0},
                          Case{"Traps/Trap_Barrier", "traps", "Trap_Barrier", 4, 1},
                          Case{"Enemies/Enemy_Antbow", "projectiles", archer["shot"]["key"], 9.5f, 0}}) {
        SCOPED_TRACE(c.path);
        const int damage = Authored(c.list, c.key)["damage"].get<int>();
        const int trapsBefore = run().trapKillCount;
        // A combo of 2 is set first, so that the drop to 0 can be seen.
        run().combo(2);
        const float before = health().currentHealth();
        engine::GameObject* thing = PlaceOnGround(c.path, c.ahead);
        ASSERT_TRUE(thing);
        ASSERT_TRUE(RunUntil([&] { return health().currentHealth() < before; }, 180)) << "the hero was hit";
        EXPECT_FLOAT_EQ(health().currentHealth(), before - static_cast<float>(damage));
        EXPECT_EQ(run().combo(), 0);
        EXPECT_FALSE(health().isDeath());
        // Once past it, nothing more: a trap hurts once per run-through.
        const float after = health().currentHealth();
        // This holds for the spikes alone, as the barrier breaks and the archer is no trap. The
        // std::string makes it a comparison of text; two char pointers would be compared by
        // address.
        if (c.trapsDestroyed == 0 && c.list == std::string("traps")) {
            ASSERT_TRUE(
                RunUntil([&] { return heroPosition().x > thing->transform().position().x + 2; }, 120));
            EXPECT_FLOAT_EQ(health().currentHealth(), after);
        }
        EXPECT_EQ(run().trapKillCount, trapsBefore + c.trapsDestroyed);
        // Taken out before the next case, so that it cannot hurt the hero again during that one's
        // measurement.
        thing->SetActive(false);
        Seconds(0.5f);
    }
    // Of the three cases just the barrier counts as a destroyed trap, hence one report.
    EXPECT_EQ(ReportsOf(TrackingPropertyName::DestroyTrapCount).size(), 1u);
}

TEST_F(ScenarioFightTest, ARunOfKillsATrapAndCombosScoresByTheScoreRule) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    // A kill (combo 1), a barrier that breaks on the hero and hurts him (combo back to 0), three kills (1, 2,
    // 3).
    ASSERT_TRUE(StrikeDown(PlaceOnGround("Enemies/Enemy_Blazer", 6)));
    // Sampled after the first kill, so the later difference holds the barrier's damage and would
    // also show a hit taken in the fights that follow.
    const float health0 = health().currentHealth();
    PlaceOnGround("Traps/Trap_Barrier", 5);
    ASSERT_TRUE(RunUntil([&] { return run().trapKillCount == 1; }, 120));
    EXPECT_LT(health().currentHealth(), health0);
    Seconds(0.5f);
    ASSERT_TRUE(StrikeDown(PlaceOnGround("Enemies/Enemy_Blazer", 6)));
    for (int kill = 0; kill < 2; ++kill) {
        Seconds(0.6f);
        ASSERT_TRUE(StrikeDown(PlaceOnGround("Enemies/Enemy_Blazer", 6)));
    }
    Frame();

    EXPECT_EQ(run().unitKillCount, 4);
    EXPECT_EQ(run().trapKillCount, 1);
    EXPECT_EQ(run().comboCount, 5);
    EXPECT_EQ(run().combo(), 3);
    // The combo after each event scores: 1 for the first kill, 0 for the barrier, then 1, 2 and 3,
    // so 7 times scorePerCombo. The barrier adds no score here but still counts among the five in
    // comboCount.
    const int comboScore = (1 + 0 + 1 + 2 + 3) * GameConstant::scorePerCombo;
    EXPECT_EQ(run().comboScore(), comboScore);
    EXPECT_FLOAT_EQ(health().currentHealth(),
                    health0 - Authored("traps", "Trap_Barrier")["damage"].get<float>())
        << "only the barrier hurt";
    const int expected = 4 * GameConstant::scorePerUnitKill + GameConstant::scorePerTrapDestroy + comboScore +
                         static_cast<int>(run().metterRun);
    EXPECT_EQ(run().GetTotalScore(), expected);
    auto scores = ReportsOf(TrackingPropertyName::Score);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().value, expected) << "the score reported to the quests is the same";
}

}  // namespace
