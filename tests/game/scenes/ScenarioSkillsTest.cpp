// Kenshin's skills in a real run: mana, readiness, what a skill holds while it lasts, and death.
#include <algorithm>
#include <memory>

#include "engine/input/KeyCode.h"
#include "game/skills/SkillData.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::TrackingPropertyName;

namespace {

// Runs Kenshin's two skills through whole frames of play and checks mana, readiness, the hold on
// the base attack and the protection count. Each test boots him on a quiet stage, presses buttons
// by index (0 the base attack, 1 and 2 the skills), lets time pass and reads the result from the
// skill and status systems. BootKenshin has to succeed first, because the accessors work on the
// running hero. Expected numbers come from the authored JSON, while a behaviour that has to be
// switched on goes into a private copy of the hero's skill data.
class ScenarioSkillsTest : public ScenarioTest {
protected:
    // Kenshin, on a stage that places nothing more.
    [[nodiscard]] bool BootKenshin() {
        if (!Boot({"--hero", "3"})) return false;
        QuietStage();
        return Landed();
    }
    // Reads the expected numbers from the content file and not from the running skill system, so a
    // test compares the run with what was authored.
    nlohmann::json Authored(const char* action) const {
        return Content("heroes/skills.json")["heroes"]["Kenshin"]["skillData"][action];
    }
    // The hero's actions as authored, with one change: the shared flags are the game's own, so a test that
    // needs a skill none of the heroes has sets them on a copy that only this hero sees.
    static GameScripts::SkillData& OwnSkillData() {
        // The copy is built from the old data before the pointer is replaced, so other holders of
        // the old pointer keep the unchanged flags.
        skills().skillData = std::make_shared<GameScripts::SkillData>(*skills().skillData);
        return *skills().skillData;
    }
    size_t UsesReported() const { return ReportsOf(TrackingPropertyName::UsingSkillCount).size(); }
    static std::string AttackPlaying() {
        // Gives an empty string both when the track has no entry and when its entry is the empty
        // animation, so "" means that no attack is playing.
        auto* entry = hero()->skeletonAnimation->AnimationState()->GetCurrent(
            GameScripts::SkillSystem::kBaseAttackTrack);
        return entry && !entry->IsEmptyAnimation() ? entry->AnimationName() : std::string();
    }
};

TEST_F(ScenarioSkillsTest, AUsedSkillOfCost100IsReadyAgainAfter50SecondsOfPlayWithoutHits) {
    ASSERT_TRUE(BootKenshin());
    const nlohmann::json ninjutsu = Authored("skill1");
    ASSERT_EQ(ninjutsu["manaCost"].get<float>(), 100.f);
    ASSERT_TRUE(skills().IsCanUseSkill1()) << "both skills are ready when the run starts";
    EXPECT_TRUE(skills().button(1).interactable);

    // Mana and frame number are taken together just before the press, so the gain checked at the
    // end can be worked out from the frames that really ran.
    const float otherMana = skills().skill2Mana();
    const long used = frames();
    Button(1);
    EXPECT_FLOAT_EQ(skills().skill1Duration(), ninjutsu["upgradeInfo"][0]["duration"].get<float>());
    EXPECT_EQ(skills().skill1Mana(), 0.f);
    EXPECT_FALSE(skills().button(1).interactable);
    EXPECT_EQ(UsesReported(), 1u);

    // 49.5 s at 2 mana a second gives 99, one short of the cost of 100, so the next press has to
    // be refused.
    Seconds(49.5f);
    EXPECT_NEAR(skills().skill1Mana(), 99.f, 0.05f) << "2 mana a second";
    EXPECT_FALSE(skills().IsCanUseSkill1());
    EXPECT_FALSE(skills().button(1).interactable);
    Button(1);
    EXPECT_EQ(skills().skill1Duration(), 0.f) << "a press before the mana is there does nothing";
    EXPECT_EQ(UsesReported(), 1u);

    // Now 50.1 s have passed, about 100.2 mana, just over the cost.
    Seconds(0.6f);
    EXPECT_TRUE(skills().IsCanUseSkill1());
    EXPECT_TRUE(skills().button(1).interactable);
    EXPECT_NEAR(skills().button(1).overlay, 1.f, 0.01f);
    Button(1);
    EXPECT_GT(skills().skill1Duration(), 0.f);
    EXPECT_EQ(UsesReported(), 2u);
    // The skill left unused kept gaining beyond its cost.
    EXPECT_NEAR(skills().skill2Mana(), otherMana + 2.f * static_cast<float>(frames() - used) * kFrame, 0.05f);
    // Skill 2 was ready at the start, so it held at least its cost. The 50 seconds add about 100
    // more, which shows that its mana does not stop at the cost.
    EXPECT_GT(skills().skill2Mana(), Authored("skill2")["manaCost"].get<float>() + 99.f);
}

TEST_F(ScenarioSkillsTest, ASkillThatBlocksTheBaseAttackHoldsItFromEveryWayOfPressingUntilItEnds) {
    ASSERT_TRUE(BootKenshin());
    OwnSkillData().skill1.canUseWithBaseAttack = false;
    const float duration = Authored("skill1")["upgradeInfo"][0]["duration"].get<float>();

    Button(1);
    ASSERT_GT(skills().skill1Duration(), 0.f);
    EXPECT_EQ(skills().baseAttackBlockCount(), 1);
    EXPECT_FALSE(skills().button(0).interactable);
    // Three ways in are tried while the block holds: the button command, a touch on the display's
    // control and the keyboard.
    Button(0);
    Touch(hud().btBaseAttack);
    Frame(2);
    engine::Input::InjectKeyDown(engine::KeyCode::A);  // the desktop's base attack
    Frame();
    engine::Input::InjectKeyUp(engine::KeyCode::A);
    // Thirty more frames give a delayed attack time to show up in the cooldown or on the animation
    // track.
    Frame(30);
    EXPECT_EQ(skills().baseAttackCooldown(), 0.f) << "no attack was made";
    EXPECT_EQ(AttackPlaying(), "");

    // A whole duration is waited on top of the frames already spent, so the skill has certainly
    // run out.
    Seconds(duration);
    EXPECT_EQ(skills().skill1Duration(), 0.f);
    EXPECT_EQ(skills().baseAttackBlockCount(), 0);
    EXPECT_TRUE(skills().button(0).interactable);
    Touch(hud().btBaseAttack);
    Frame(2);
    EXPECT_GT(skills().baseAttackCooldown(), 0.f);
    // The two frames after the touch take about 0.03 s off the cooldown, which the tolerance of
    // 0.05 covers.
    EXPECT_NEAR(skills().baseAttackCooldown(), Authored("baseAttack")["coolDown"].get<float>(), 0.05f);
    EXPECT_NE(AttackPlaying(), "");
}

TEST_F(ScenarioSkillsTest, DeathEndsTheActiveSkillsAtOnceAndTheProtectionCountNeverGoesBelowZero) {
    ASSERT_TRUE(BootKenshin());
    ASSERT_TRUE(HurtDownTo(1));
    // Starts at zero and only takes minimums, so it changes only if the count goes negative in
    // some frame.
    int lowest = 0;
    // The hook stays in place across the restart below, so both runs are sampled. The check for a
    // hero covers frames in which there is none.
    onFrame = [&] {
        if (hero()) lowest = std::min(lowest, status().skillProtectionCount());
    };
    // Both skills out; the shot comes in between the hero and the clone running ahead of him.
    Button(1);
    Button(2);
    ASSERT_GT(skills().skill1Duration(), 0.f);
    ASSERT_GT(skills().skill2Duration(), 0.f);
    Seconds(0.5f);
    ASSERT_TRUE(ShootArrow(1.2f));
    ASSERT_TRUE(RunUntil([] { return health().isDeath(); }, 30));
    EXPECT_EQ(Count(GameState::PlayerDie), 1);
    // RunUntil stops on the frame that shows the death, so these durations were cleared with it
    // and did not run down.
    EXPECT_EQ(skills().skill1Duration(), 0.f);
    EXPECT_EQ(skills().skill2Duration(), 0.f);
    EXPECT_EQ(status().skillProtectionCount(), 0);
    EXPECT_FALSE(status().isProtected());
    EXPECT_FALSE(skills().IsCanUseSkill1()) << "a dead hero uses nothing";

    // The next run; now skill 1 also guards the hero while it lasts.
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    QuietStage();
    ASSERT_TRUE(Landed());
    ASSERT_TRUE(HurtDownTo(1));
    // Set before the press, because the next line expects the use itself to raise the count to 1.
    OwnSkillData().skill1.invincibleDuringUse = true;
    Button(1);
    EXPECT_EQ(status().skillProtectionCount(), 1);
    Seconds(0.5f);
    ASSERT_TRUE(ShootArrow(1.2f));
    Seconds(0.5f);
    EXPECT_EQ(health().currentHealth(), 1.f) << "the shot found the hero protected";
    ASSERT_TRUE(RunUntil([] { return skills().skill1Duration() <= 0; }, 60 * 12));
    EXPECT_EQ(status().skillProtectionCount(), 0);
    Seconds(1.f);
    // The same shot as before now kills, so it was the skill that kept him alive.
    ASSERT_TRUE(ShootArrow(1.2f));
    ASSERT_TRUE(RunUntil([] { return health().isDeath(); }, 30)) << "unprotected again once the skill ended";
    Frame();
    EXPECT_EQ(status().skillProtectionCount(), 0);
    EXPECT_EQ(lowest, 0);
}

}  // namespace
