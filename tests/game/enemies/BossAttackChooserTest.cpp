/*
 * Checks how the boss picks between two kinds of attack, 0 and 1, without repeating one too often.
 * The chooser counts uses of each kind; a count of 2 forces the other kind and clears the count
 * that forced it.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/enemies/BossAttackChooser.h"

namespace {

using GameScripts::BossAttackChooser;

TEST(BossAttackChooserTest, AKindUsedTwiceForcesTheOtherAndOnlyTheForcingCounterIsCleared) {
    struct Case {
        int first, second;    // counters before
        int kind;             // forced choice
        int firstAfter, secondAfter;
    };
    // Melee, ranged, melee leaves the melee count at 2: the fourth is ranged (melee count cleared, ranged
    // count 2), so the fifth is melee.
    for (const Case& c : {Case{2, 1, 1, 0, 2}, Case{0, 2, 0, 1, 0}, Case{2, 0, 1, 0, 1}, Case{1, 2, 0, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.first << "," << c.second);
        BossAttackChooser chooser;
        chooser.firstCount = c.first;
        chooser.secondCount = c.second;
        // With counts 2 and 0 the choice must be 1; the first count drops to 0 and the second
        // rises from 0 to 1.
        EXPECT_EQ(chooser.Choose(), c.kind);
        EXPECT_EQ(chooser.firstCount, c.firstAfter);
        EXPECT_EQ(chooser.secondCount, c.secondAfter);
    }
}

TEST(BossAttackChooserTest, NeverThreeOfAKindInARowAndBothKindsCome) {
    // A fixed seed makes the 500 choices the same on each run.
    engine::Random::InitState(7);
    BossAttackChooser chooser;
    int last = -1, run = 0, seen[2] = {0, 0};
    for (int i = 0; i < 500; ++i) {
        const int kind = chooser.Choose();
        ASSERT_TRUE(kind == 0 || kind == 1);
        run = kind == last ? run + 1 : 1;
        last = kind;
        ASSERT_LE(run, BossAttackChooser::kMaxInARow) << "at choice " << i;
        ++seen[kind];
    }
    // An even split would be 250 each; 150 leaves room for chance but catches a chooser that
    // starves one kind.
    EXPECT_GT(seen[0], 150);
    EXPECT_GT(seen[1], 150);
}

}  // namespace
