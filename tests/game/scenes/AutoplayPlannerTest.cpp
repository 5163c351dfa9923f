// The bot's choices from what it sees: when to jump and double-jump, and when an enemy is within reach.
#include <gtest/gtest.h>

#include "game/session/Autoplay.h"
#include "game/session/AutoplayPlanner.h"
#include "game/session/PlayerCommands.h"

namespace {

using game::AutoplayPlanner;
using game::AutoplaySight;
using GameScripts::PlayerState;

// Running right at 6 units a second on flat ground whose top is y = 0, with the heroes' jump velocities.
AutoplaySight Running() {
    AutoplaySight s;
    s.playing = s.canControl = true;
    s.state = PlayerState::Run;
    s.grounded = s.canDoubleJump = true;
    s.hero = {0, 0, 0.6f, 1.6f};
    s.velocity = {6, 0};
    s.gravity = 29.43f;
    s.jumpVelocity = 8.2f;
    s.doubleJumpVelocity = 7.9f;
    s.view = {-5, -2, 32, 9};
    s.surfaces = {{-50, 100, 0}};
    s.ready = {true, true, true};
    return s;
}

AutoplaySight::Foe Trap(float x) { return {{x, 0, 1.6f, 0.6f}, 2, true}; }

// An archer whose feet stand at (x, y): it sees 10 back along its line at its shot point, 1.05 over its feet, and
// looses 0.575 s after the hero steps onto the line (or in `loosesIn`), an arrow flying back at 9 a second.
AutoplaySight::Archer Archer(float x, float y, float loosesIn = -1) {
    return {.shotPoint = {x - 0.75f, y + 1.05f},
            .range = 10,
            .draw = 0.575f,
            .loosesIn = loosesIn,
            .arrowVelocity = {-9, 0},
            .arrowSize = {0.8f, 0.12f}};
}

// A shot that flies as its kind does, set by `kind` on top of its straight flight.
AutoplaySight::Shot Flying(AutoplaySight::Shot shot, void (*kind)(game::AutoplayShotFlight&)) {
    game::AutoplayShotFlight f =
        game::AutoplayShotFlight::Along({shot.box.x + shot.box.w / 2, shot.box.y + shot.box.h / 2}, shot.velocity);
    kind(f);
    shot.flight = f;
    return shot;
}

TEST(AutoplayPlanner, OpenGroundNeedsNoJump) {
    AutoplaySight s = Running();
    EXPECT_FALSE(AutoplayPlanner::TapNow(s));
    EXPECT_EQ(AutoplayPlanner::Best(s).plan.jumpAt, AutoplayPlanner::kNever);
}

TEST(AutoplayPlanner, JumpsATrapRightAheadAtOnceAndAFarOneLater) {
    AutoplaySight near = Running();
    near.foes = {Trap(1.4f)};
    EXPECT_TRUE(AutoplayPlanner::TapNow(near));
    EXPECT_LT(AutoplayPlanner::Best(near).score, 0) << "... though the jump costs its tap";
    EXPECT_GT(AutoplayPlanner::Best(near).score, -10) << "and the trap is cleared";

    AutoplaySight far = Running();
    far.foes = {Trap(5.5f)};
    EXPECT_FALSE(AutoplayPlanner::TapNow(far)) << "a jump now would come down on the trap";
    AutoplayPlanner::Plan plan = AutoplayPlanner::Best(far).plan;
    EXPECT_NE(plan.jumpAt, AutoplayPlanner::kNever);
    EXPECT_GT(plan.jumpAt, 0);
}

TEST(AutoplayPlanner, JumpsOverAShotComingAtChestHeight) {
    AutoplaySight s = Running();
    s.shots = {{{4, 1.0f, 0.4f, 0.2f}, {-8, 0}}};
    AutoplayPlanner::Outcome best = AutoplayPlanner::Best(s);
    EXPECT_NE(best.plan.jumpAt, AutoplayPlanner::kNever);
    EXPECT_LE(best.plan.jumpAt, 2);
    EXPECT_GT(best.score, -10);
    s.shots[0].velocity = {8, 0};  // flying away: nothing to dodge
    EXPECT_FALSE(AutoplayPlanner::TapNow(s));
}

// An archer's arrow is seen coming from its draw, before there is a shot in the air to see.
TEST(AutoplayPlanner, AnArchersArrowIsDodgedBeforeItLeavesTheString) {
    struct Case {
        const char* name;
        AutoplaySight::Archer archer;
        float runningOn;  // what running straight on scores
    };
    const Case cases[] = {
        {"drawing on the ground ahead: the arrow leaves at once, at chest height", Archer(7, 0, 0.1f), -100},
        {"at rest on the ground ahead: he is on its line, so it draws and looses", Archer(9, 0), -100},
        {"on a ledge with its line over his head", Archer(7, 2.2f), 0},
        {"behind him: it only looks back along its line", Archer(-3, 0), 0},
    };
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.archers = {c.archer};
        EXPECT_EQ(AutoplayPlanner::Score(s, {}).score, c.runningOn) << c.name;
        EXPECT_GT(AutoplayPlanner::Best(s).score, -10) << c.name << ": a jump clears the arrow";
    }
}

// A double jump spent now on a coin overhead brings him down into an archer's line with nothing left to rise on.
TEST(AutoplayPlanner, KeepsTheDoubleJumpForAnArrowComingWhereHeComesDown) {
    AutoplaySight s = Running();
    s.state = PlayerState::Jump;
    s.grounded = false;
    s.hero.y = 0.6f;
    s.velocity.y = 4;
    s.pickups = {{1.6f, 4, 0.8f, 0.8f}};
    const AutoplayPlanner::Plan doubleNow{AutoplayPlanner::kNever, 0};
    EXPECT_EQ(AutoplayPlanner::Best(s).plan.doubleAt, 0) << "with no archer the coin is worth it";
    s.archers = {Archer(9.5f, 0)};
    EXPECT_EQ(AutoplayPlanner::Score(s, doubleNow).score, -99) << "coming down from it, the arrow meets him";
    AutoplayPlanner::Outcome best = AutoplayPlanner::Best(s);
    EXPECT_GT(best.score, -10);
    EXPECT_NE(best.plan.doubleAt, 0) << "the double jump is kept for the arrow";
    EXPECT_FALSE(AutoplayPlanner::TapNow(s));
}

// An arrow no jump clears, with the double jump spent: the invincible skill takes it.
TEST(Autoplay, SheltersFromAnArrowNoJumpClears) {
    AutoplaySight s = Running();
    s.state = PlayerState::Fall;
    s.grounded = s.canDoubleJump = false;
    s.hero.y = 0.5f;
    s.velocity.y = -2;
    s.archers = {Archer(5, 0, 0.05f)};
    s.protects = {false, true};
    std::vector<game::PlayerCommand> given;
    game::PlayerCommands::SetListener([&given](game::PlayerCommand c) { given.push_back(c); });
    EXPECT_TRUE(game::Autoplay::Shelter(s));
    s.archers[0].shotPoint.y = 3;  // its line is over his head all the way
    EXPECT_FALSE(game::Autoplay::Shelter(s));
    game::PlayerCommands::SetListener({});
    EXPECT_EQ(given, std::vector<game::PlayerCommand>{game::PlayerCommand::Skill2});
}

TEST(AutoplayPlanner, DoubleJumpsWhenAFallEndsOnATrap) {
    AutoplaySight s = Running();
    s.state = PlayerState::Fall;
    s.grounded = false;
    s.hero.y = 1.0f;
    s.velocity.y = -3;
    s.foes = {Trap(0.3f)};
    EXPECT_TRUE(AutoplayPlanner::TapNow(s));
    s.canDoubleJump = false;
    EXPECT_FALSE(AutoplayPlanner::TapNow(s)) << "with the double jump used, a tap would only wait for the landing";
}

TEST(AutoplayPlanner, WalkingOffALedgeAboveATrapItClearsTheTrap) {
    // A ledge ending just ahead, two units above the ground, and a trap on the ground beyond its foot.
    AutoplaySight s = Running();
    s.surfaces = {{-50, 0.8f, 0}, {-50, 100, -2}};
    s.foes = {Trap(3.2f)};
    s.foes[0].body.y = -2;
    EXPECT_EQ(AutoplayPlanner::Score(s, {}).score, -100) << "running on, he drops onto it";
    EXPECT_GT(AutoplayPlanner::Best(s).score, -10) << "the trap is cleared";
}

TEST(AutoplayPlanner, InABeamItJumpsToSpendTheLeastTimeInIt) {
    AutoplaySight s = Running();
    AutoplaySight::Shot beam{{-5, 0.6f, 20, 0.2f}, {}, 1.5f};
    s.shots = {beam};
    EXPECT_TRUE(AutoplayPlanner::TapNow(s)) << "standing in it costs every step";
    s.shots[0].lasting = 0.05f;  // about to end: no need to jump
    EXPECT_FALSE(AutoplayPlanner::TapNow(s));
}

TEST(AutoplayPlanner, GoesForASoulBoxWhenHurtOnly) {
    AutoplaySight s = Running();
    s.heals = {{3, 1.9f, 0.8f, 0.8f}};  // above the head: a jump takes it
    s.healthShare = 0.4f;
    AutoplayPlanner::Outcome hurt = AutoplayPlanner::Best(s);
    EXPECT_NE(hurt.plan.jumpAt, AutoplayPlanner::kNever);
    EXPECT_GT(hurt.score, 20) << "worth far more than a coin when hurt";
    s.healthShare = 1;
    EXPECT_LT(AutoplayPlanner::Best(s).score, 5) << "at full health no more than a coin";
}

TEST(AutoplayPlanner, RunningOnItMeetsWhatReachesItsHeadFromAboveAndCostsWhatItsBlowCannotStop) {
    struct Case {
        const char* name;
        AutoplaySight::Foe foe;
        float score;  // of running straight on
    };
    const Case cases[] = {
        {"a weak fighter on the ground: one blow kills it", {{3, 0, 0.5f, 0.95f}, 1, false, {2.3f, 0.2f, 1, 0.8f}}, -4},
        {"a strong fighter on the ground", {{3, 0, 0.75f, 1.5f}, 3, false, {1.9f, 0, 1.5f, 1.4f}}, -40},
        {"a weak flyer overhead whose hit box hangs to his head, out of the blow's reach",
         {{3, 2.2f, 0.7f, 0.6f}, 1, false, {2.55f, 1.55f, 1, 1}}, -40},
        {"the same flyer had it no hit box below it", {{3, 2.2f, 0.7f, 0.6f}, 1, false, {}}, 0},
        {"a barrier on a low platform just over his head", {{3, 1.61f, 0.9f, 1.4f}, 3, true, {}}, -100},
        {"a barrier on a platform well over his head", {{3, 2.2f, 0.9f, 1.4f}, 3, true, {}}, 0},
    };
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.swing = {0.2f, 0.15f, 1.4f, 1.5f};  // in front of him, from his shins to his head
        s.foes = {c.foe};
        EXPECT_EQ(AutoplayPlanner::Score(s, {}).score, c.score) << c.name;
    }
}

TEST(AutoplayPlanner, NeverTapsWhenATapWouldNotBeAJumpNow) {
    struct Case {
        const char* name;
        void (*change)(AutoplaySight&);
    };
    const Case cases[] = {
        {"not playing", [](AutoplaySight& s) { s.playing = false; }},
        {"no control", [](AutoplaySight& s) { s.canControl = false; }},
        {"a tap already waiting", [](AutoplaySight& s) { s.jumpPending = true; }},
        {"in the double jump", [](AutoplaySight& s) { s.state = PlayerState::DoubleJump, s.grounded = false; }},
        {"standing still", [](AutoplaySight& s) { s.velocity.x = 0; }},
    };
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.foes = {Trap(1.2f)};
        c.change(s);
        EXPECT_FALSE(AutoplayPlanner::TapNow(s)) << c.name;
    }
}

// Best flies the plans one after the other, each taking over the steps it shares with the one before, and gives
// up a plan once it cannot win; it must still pick the first plan of the highest score, as flying every plan on its
// own against everything in view picks it.
TEST(AutoplayPlanner, TheBestOfSharedFlightsIsTheBestOfPlansFlownAlone) {
    struct Case {
        const char* name;
        void (*change)(AutoplaySight&);
    };
    const Case cases[] = {
        {"open ground", [](AutoplaySight&) {}},
        {"a trap near and a fighter far", [](AutoplaySight& s) { s.foes = {Trap(1.4f), {{7, 0, 0.5f, 1}, 3, false}}; }},
        {"a weak fighter and a row of coins",
         [](AutoplaySight& s) {
             s.foes = {{{4, 0, 0.5f, 1}, 1, false, {3.3f, 0.2f, 1, 0.8f}}};
             for (int i = 0; i < 8; ++i) s.pickups.push_back({2.f + 0.7f * static_cast<float>(i), 0.3f, 0.5f, 0.5f});
         }},
        {"an arc of coins over a trap, and coins far above",
         [](AutoplaySight& s) {
             s.foes = {Trap(5)};
             for (int i = 0; i < 5; ++i)
                 s.pickups.push_back({4.f + 0.6f * static_cast<float>(i), 1.8f + 0.3f * static_cast<float>(i % 3), 0.5f, 0.5f});
             s.pickups.push_back({8, 6, 0.5f, 0.5f});
         }},
        {"a soul box when hurt, paying a fraction",
         [](AutoplaySight& s) {
             s.heals = {{3, 1.9f, 0.8f, 0.8f}};
             s.healthShare = 0.37f;
             s.pickups = {{6, 0.2f, 0.5f, 0.5f}};
         }},
        {"ledges over traps",
         [](AutoplaySight& s) {
             s.surfaces = {{-50, 0.8f, 0}, {2.5f, 5, 1.2f}, {4, 100, -2}};
             s.foes = {Trap(3.2f), Trap(7)};
             s.foes[0].body.y = -2;
             s.foes[1].body.y = -2;
         }},
        {"a shot at the chest and a beam",
         [](AutoplaySight& s) {
             s.shots = {{{4, 1.0f, 0.4f, 0.2f}, {-8, 0}}, {{-5, 2.4f, 20, 0.2f}, {}, 0.6f}};
         }},
        {"a shot that homes in and one that weaves",
         [](AutoplaySight& s) {
             s.shots = {Flying({{8, 2.5f, 0.4f, 0.4f}, {-7, 0}}, [](game::AutoplayShotFlight& f) { f.turn = 4; })};
             s.shots.push_back(Flying({{6, 1.2f, 0.4f, 0.4f}, {-6, 0}}, [](game::AutoplayShotFlight& f) {
                 f.weaveSpeed = 3;
                 f.weaveHalfPeriod = 0.4f;
                 f.weaveUp = true;
             }));
         }},
        {"falling onto a trap with the double jump left",
         [](AutoplaySight& s) {
             s.state = PlayerState::Fall;
             s.grounded = false;
             s.hero.y = 1.0f;
             s.velocity.y = -3;
             s.foes = {Trap(0.3f), Trap(4)};
             s.pickups = {{2, 2.5f, 0.5f, 0.5f}};
         }},
        {"rising with the double jump left under coins",
         [](AutoplaySight& s) {
             s.state = PlayerState::Jump;
             s.grounded = false;
             s.hero.y = 0.5f;
             s.velocity.y = 5;
             for (int i = 0; i < 6; ++i) s.pickups.push_back({1.f + 0.8f * static_cast<float>(i), 3.2f, 0.5f, 0.5f});
         }},
    };
    std::vector<AutoplayPlanner::Plan> plans;
    for (int pass = 0; pass < 2; ++pass)  // the second pass plans with the last case's best in mind
        for (const Case& c : cases) {
            AutoplaySight s = Running();
            c.change(s);
            AutoplayPlanner::Candidates(s, plans);
            AutoplayPlanner::Outcome alone = AutoplayPlanner::Score(s, plans[0]);
            for (const AutoplayPlanner::Plan& plan : plans) {
                AutoplayPlanner::Outcome o = AutoplayPlanner::Score(s, plan);
                if (o.score > alone.score) alone = o;
            }
            AutoplayPlanner::Outcome best = AutoplayPlanner::Best(s);
            EXPECT_EQ(best.plan.jumpAt, alone.plan.jumpAt) << c.name;
            EXPECT_EQ(best.plan.doubleAt, alone.plan.doubleAt) << c.name;
            EXPECT_EQ(best.score, alone.score) << c.name;
        }
}

TEST(Autoplay, AnEnemyIsInReachAheadAtTheHerosHeightOnly) {
    struct Case {
        float x, y;
        bool inReach;
    };
    const Case cases[] = {{1.5f, 0, true}, {0.2f, 0.5f, true}, {4, 0, false}, {1.5f, 3, false}, {-2, 0, false}};
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.foes = {{{c.x, c.y, 0.5f, 1}, 1, false}};
        EXPECT_EQ(game::Autoplay::InReach(s), c.inReach) << c.x << ", " << c.y;
    }
    AutoplaySight s = Running();
    s.foes = {{{5, 0, 0.5f, 1}, 1, false}};
    EXPECT_FALSE(game::Autoplay::WantsBaseAttack(s)) << "out of the blade's reach";
    s.skillRidesAttack = true;
    EXPECT_TRUE(game::Autoplay::WantsBaseAttack(s)) << "a skill riding on the swing reaches it";
    s.ready[0] = false;
    EXPECT_FALSE(game::Autoplay::WantsBaseAttack(s)) << "the button is not ready";
    s = Running();
    s.foes = {Trap(3)};
    EXPECT_FALSE(game::Autoplay::FoeAhead(s, 7)) << "a trap is no reason for a skill";
    s.foes.push_back({{6, 0, 0.5f, 1}, 1, false});
    EXPECT_TRUE(game::Autoplay::FoeAhead(s, 7));
}

// Where the base attack strikes besides the blade: the riding skill's own box, a clone's, or a chain's search.
TEST(Autoplay, AStrikeElsewhereWaitsForAFoeInsideItsOwnArea) {
    struct Case {
        const char* name;
        bool rides;
        AutoplaySight::StrikeArea area;
        AutoplaySight::Foe foe;
        bool press;
    };
    const AutoplaySight::StrikeArea claws{{0.2f, 0.1f, 1.8f, 1.8f}, true};
    const AutoplaySight::StrikeArea chain{{-4, -4.5f, 12, 9}, false};
    const AutoplaySight::StrikeArea clone{{3.2f, 0.15f, 1.4f, 1.5f}, true};
    const Case cases[] = {
        {"claws: an enemy 5 ahead is out of their reach", true, claws, {{5, 0, 0.5f, 1}, 3, false}, false},
        {"claws: one that the run brings in by the strike", true, claws, {{2.8f, 0, 0.5f, 1}, 3, false}, true},
        {"claws break a trap", true, claws, Trap(1.5f), true},
        {"the chain seeks an enemy on a platform high ahead", true, chain, {{6, 3, 0.5f, 1}, 2, false}, true},
        {"the chain passes traps by", true, chain, Trap(6), false},
        {"the clone ahead strikes what the blade cannot reach", false, clone, {{4, 0, 0.5f, 1}, 2, false}, true},
        {"nothing in the clone's reach nor the blade's", false, clone, {{7, 0, 0.5f, 1}, 2, false}, false},
    };
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.skillRidesAttack = c.rides;
        s.strikeAreas = {c.area};
        s.foes = {c.foe};
        EXPECT_EQ(game::Autoplay::WantsBaseAttack(s), c.press) << c.name;
    }
}

// Skills one after the other, for the time they cover; stacked only where a clone repeats the second one.
TEST(Autoplay, UsesOneSkillAfterTheOtherUnlessAClonePaysForStacking) {
    struct Case {
        const char* name;
        bool ready1, ready2, running1, running2, clone;
        int skill;
    };
    const Case cases[] = {
        {"both ready: the first", true, true, false, false, false, 1},
        {"the first running: the second waits", false, true, true, false, false, 0},
        {"the second running: the first waits", true, false, false, true, false, 0},
        {"the clone out repeats the throw", false, true, true, false, true, 2},
        {"the second alone", false, true, false, false, false, 2},
        {"neither ready", false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        AutoplaySight s = Running();
        s.foes = {{{5, 0, 0.5f, 1}, 2, false}};
        s.ready = {true, c.ready1, c.ready2};
        s.skillRunning = {c.running1, c.running2};
        s.cloneEchoes = c.clone;
        EXPECT_EQ(game::Autoplay::SkillToUse(s), c.skill) << c.name;
    }
    AutoplaySight s = Running();
    s.foes = {Trap(4)};
    EXPECT_EQ(game::Autoplay::SkillToUse(s), 0) << "no enemy ahead";
}

// An invincible skill or the shield that lasts beyond the look-ahead: nothing to jump for, the hero runs into it.
TEST(Autoplay, WhileProtectedItRunsIntoWhatCannotHurtHim) {
    AutoplaySight s = Running();
    s.foes = {Trap(1.4f), {{3, 0, 0.5f, 1}, 3, false}};
    s.shots = {{{4, 1.0f, 0.4f, 0.2f}, {-8, 0}}};
    s.isProtected = true;
    s.protectedFor = 4;
    EXPECT_FALSE(AutoplayPlanner::TapNow(game::Autoplay::Dodging(s)));
    EXPECT_EQ(game::Autoplay::Dodging(s).surfaces.size(), s.surfaces.size()) << "the ground is still the ground";
    s.protectedFor = 0.5f;  // it ends before the trap is passed
    EXPECT_TRUE(AutoplayPlanner::TapNow(game::Autoplay::Dodging(s)));
    s.isProtected = false;
    s.protectedFor = 0;
    EXPECT_TRUE(AutoplayPlanner::TapNow(game::Autoplay::Dodging(s)));
}

}  // namespace
