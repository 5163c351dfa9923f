/*
 * Tests the calendar value that progress dates are kept in: its civil fields, its arithmetic, and
 * its three stored forms, which are a binary number, that number as text, and a day text. Most
 * checks build a date from fields with At, convert it and compare it with a known number or with
 * the way back. The binary form depends on the local time zone, so those tests set one with
 * ScopedTimeZone before converting, and the old zone returns when the scope ends.
 */
#include "game/progress/DateTime.h"

#include <gtest/gtest.h>

#include "tests/game/progress/ProgressFixture.h"

using GameScripts::DateTime;
using testing_support::ScopedTimeZone;
using namespace std::chrono_literals;

namespace {

// For valid dates only, since it takes the value without looking; refused fields are tested on
// FromCivil directly.
DateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return DateTime::FromCivil(y, m, d, hh, mm, ss).value();
}

TEST(DateTimeTest, CivilFieldsRoundTripAndInvalidOnesAreRefused) {
    DateTime d = At(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Date(), At(2024, 2, 29));
    // Two seconds after 23:59:58 on 29 February is midnight, and Date drops the time, leaving 1
    // March.
    EXPECT_EQ((d + 2s).Date(), At(2024, 3, 1));
    EXPECT_EQ(DateTime{}, At(1, 1, 1));
    EXPECT_EQ(At(2020, 6, 19).TicksCount(), 637281216000000000);
    // Month 257 is there for narrowing: cut to eight bits it would be 1 and pass as January.
    for (auto [y, m, dd] : {std::tuple{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {0, 1, 1},
                            {10000, 1, 1}, {2024, 257, 1}}) {
        EXPECT_FALSE(DateTime::FromCivil(y, m, dd)) << y << "-" << m << "-" << dd;
    }
    EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24, 0, 0));
}

TEST(DateTimeTest, ArithmeticStaysInsideTheCalendar) {
    // Both ends hold instead of wrapping: nothing comes before year 1, and two days past 31
    // December 9999 stop at the highest tick.
    EXPECT_EQ(DateTime{} - 15min, DateTime{});
    EXPECT_EQ(At(9999, 12, 31) + 48h, DateTime::FromTicks(DateTime::kMaxTicks));
    EXPECT_EQ(At(2026, 1, 2) - At(2026, 1, 1), DateTime::Ticks(24h));
    EXPECT_LT(At(2026, 1, 1), At(2026, 1, 1, 0, 0, 1));
}

TEST(DateTimeTest, TheStoredTickFormHoldsUtcTicksWithTheLocalMark) {
    {
        ScopedTimeZone utc("UTC0");
        // In UTC the ticks are unchanged, and setting bit 63 subtracts 2^63: 637281216000000000 -
        // 9223372036854775808 gives this number.
        EXPECT_EQ(At(2020, 6, 19).ToBinary(), -8586090820854775808);
        EXPECT_EQ(At(2020, 6, 19).ToTickText(), "-8586090820854775808");
    }
    ScopedTimeZone tokyo("JST-9");  // nine hours east of UTC, no daylight saving
    DateTime noon = At(2021, 3, 5, 12, 0, 0);
    EXPECT_EQ(noon.ToBinary(), -8585866936854775808);  // 03:00 UTC with bit 63 set
    EXPECT_EQ(DateTime::FromBinary(noon.ToBinary()), noon);
    EXPECT_EQ(DateTime::ParseTickText(noon.ToTickText()), noon);
    // Without the local mark the ticks are taken as they stand.
    EXPECT_EQ(DateTime::FromBinary(noon.TicksCount()), noon);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime{});
    // The first hours of year 1, east of UTC, wrap below the ceiling and come back.
    DateTime early = At(1, 1, 1, 2, 0, 0);
    // 02:00 less nine hours is seven hours before the first tick, so the UTC value is negative
    // until it is wrapped.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
}

TEST(DateTimeTest, TheTickFormFollowsDaylightSaving) {
    ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    for (DateTime local : {At(2026, 1, 15, 12, 0, 0), At(2026, 7, 15, 12, 0, 0)}) {
        // Keeps the low 62 bits, which drops the local mark and leaves the bare UTC ticks.
        auto utcTicks = static_cast<int64_t>(static_cast<uint64_t>(local.ToBinary()) & ((uint64_t{1} << 62) - 1));
        int hoursBehind = local.Month() == 1 ? 5 : 4;
        // A tick is 100 ns, so a second has 10,000,000 of them; five hours in January make
        // 180,000,000,000 and four in July 144,000,000,000.
        EXPECT_EQ(utcTicks - local.TicksCount(), int64_t{hoursBehind} * 3600 * 10'000'000) << local.Month();
        EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
    }
}

TEST(DateTimeTest, TextThatIsNoTickDateIsRefused) {
    // The twenty nines overflow 64 bits. The last number, 2^62 - 1, fits but lies far beyond the
    // year 9999.
    for (const char* text : {"", "abc", "12abc", " 12", "1.5", "99999999999999999999", "4611686018427387903"}) {
        EXPECT_FALSE(DateTime::ParseTickText(text)) << '"' << text << '"';
    }
    EXPECT_EQ(DateTime::ParseTickText("637281216000000000"), At(2020, 6, 19));
}

TEST(DateTimeTest, DayTextIsExactlyYearMonthDay) {
    EXPECT_EQ(At(2020, 6, 19, 23, 0, 0).ToDayText(), "20200619");
    EXPECT_EQ(At(987, 1, 2).ToDayText(), "09870102");
    EXPECT_EQ(DateTime::ParseDayText("20200619"), At(2020, 6, 19));
    EXPECT_EQ(DateTime::ParseDayText("20240229"), At(2024, 2, 29));
    // Length alone is not enough: "+2020061" and "2020 619" have eight characters too, and
    // "20200230" is eight digits but no day.
    for (const char* text : {"", "2020619", "202006190", "2020-06-19", "20200230", "20201301", "00000101",
                             "+2020061", "2020 619", "\xef\xbc\x92""0200619"}) {
        EXPECT_FALSE(DateTime::ParseDayText(text)) << '"' << text << '"';
    }
}

}  // namespace
