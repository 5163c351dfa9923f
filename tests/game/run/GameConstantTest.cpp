/*
 * Checks the pure lookup and formatting rules of the run: time text, upgrade and rebirth prices,
 * starting health and the start bonus flags. The calls are plain functions on values, so no engine
 * world or stored data is set up, and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "game/run/BonusItem.h"
#include "game/run/GameConstant.h"

using GameScripts::BonusItem;
using GameScripts::GameConstant;
using GameScripts::StartBonusItemType;

TEST(GameConstantTest, ConvertTimeShowsMinutesAndSeconds) {
    // Seconds round to the nearest whole before they are split, so 59.6 carries into "01:00".
    // Negative time shows as zero, and minutes run past 59 with no hours part: 6000.2 gives
    // "100:00".
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},      {-12, "00:00"},    {5.4f, "00:05"},   {5.5f, "00:06"},      {65, "01:05"},
        {59.6f, "01:00"},  {599, "09:59"},    {3600, "60:00"},   {6000.2f, "100:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameConstant::ConvertTime(c.seconds), c.text) << c.seconds;
}

TEST(GameConstantTest, PricesFollowTheirSteps) {
    EXPECT_EQ(GameConstant::GetCurrentPriceUpgradeHealth(9), 3000);
    // The price changes exactly on the tens: 9 still costs 3000, 10 already costs 5000.
    EXPECT_EQ(GameConstant::GetCurrentPriceUpgradeHealth(10), 5000);
    EXPECT_EQ(GameConstant::GetCurrentPriceUpgradeHealth(19), 5000);
    EXPECT_EQ(GameConstant::GetCurrentPriceUpgradeHealth(20), 10000);
    // Rebirth prices by rebirths so far, clamped to the table's ends.
    EXPECT_EQ(GameConstant::RebornCoinPrice(-1), 500);
    EXPECT_EQ(GameConstant::RebornCoinPrice(1), 2000);
    EXPECT_EQ(GameConstant::RebornCoinPrice(40), 5000);
    EXPECT_EQ(GameConstant::RebornSoulPrice(0), 1);
    EXPECT_EQ(GameConstant::RebornSoulPrice(9), 10);
    EXPECT_EQ(GameConstant::RebornSoulPrice(12), 10);
}

TEST(GameConstantTest, LevelLengthsTurnIntoSecondsAtSeven) {
    EXPECT_FLOAT_EQ(GameConstant::LengthToSeconds(70), 10);
    EXPECT_EQ(GameConstant::OriginHealth(GameScripts::PlayerName::Thor), 11);
    // A hero number without a health entry gives 0.
    EXPECT_EQ(GameConstant::OriginHealth(static_cast<GameScripts::PlayerName>(7)), 0);
}

TEST(BonusItemTest, EachTypeHasItsOwnFlag) {
    const StartBonusItemType types[] = {StartBonusItemType::Shield, StartBonusItemType::Magnet,
                                        StartBonusItemType::Health, StartBonusItemType::SkipZone1};
    for (StartBonusItemType type : types) {
        BonusItem item;
        item.Set(type, true);
        // Reading all four flags after setting one shows that no two types share a flag.
        for (StartBonusItemType other : types) EXPECT_EQ(item.Get(other), other == type);
        item.Clear();
        EXPECT_EQ(item, BonusItem{});
    }
    BonusItem item;
    // A type outside the enum is ignored by Set and reads as false.
    item.Set(static_cast<StartBonusItemType>(9), true);
    EXPECT_EQ(item, BonusItem{});
    EXPECT_FALSE(item.Get(static_cast<StartBonusItemType>(9)));
}
