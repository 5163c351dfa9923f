/*
 * Tests calendar arithmetic and a clock that takes the wall time once, at its start, and from then
 * on counts only monotonic time. DateTime is held to exact tick counts, round trips and strict
 * parsing. FakeDevice lets the clock tests move wall and monotonic time apart, and the last test
 * compares a clock on the system's own sources with the C library.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/DateTime.h"
#include "engine/platform/TrustedClock.h"

using namespace engine;

namespace {

// A device whose wall clock the test can move and whose monotonic clock it advances.
struct FakeDevice {
    int64_t wallMicros = 0;
    int64_t monoNanos = 5'000'000'000;
    int64_t offsetSeconds = 3600;
    // The closures hold this, so the device must outlive the clock and stay where it is; the tests
    // declare it first.
    TrustedClock::Sources Sources() {
        return {[this] { return wallMicros; }, [this] { return monoNanos; },
                [this](int64_t) { return offsetSeconds; }};
    }
    void Advance(double seconds) { monoNanos += static_cast<int64_t>(seconds * 1e9); }
};

constexpr int64_t kDay = 86'400;

TEST(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime{}.Ticks(), 0);
    // 719,162 days of 86,400 s lie before 1970, and a tick is 100 ns, which gives this number.
    EXPECT_EQ((DateTime{1970, 1, 1}).Ticks(), 621'355'968'000'000'000);
    // Some dates sit where the leap rules bite: 2000 has a 29 February and 1900 has none.
    for (DateTime t : {DateTime{2020, 6, 19}, DateTime{2024, 2, 29, 23, 59, 59, 999}, DateTime{2000, 3, 1},
                       DateTime{1900, 2, 28, 12}, DateTime{9999, 12, 31, 23, 59, 59}})
        EXPECT_EQ(DateTime::FromTicks(t.Ticks()), t) << t.ToIso();
    EXPECT_EQ(DateTime::FromTicks((DateTime{2024, 2, 28}).Ticks() + kDay * DateTime::TicksPerSecond),
              (DateTime{2024, 2, 29}));
}

TEST(DateTimeTest, ParsesIsoLocalTimeAndRejectsTheRest) {
    EXPECT_EQ(DateTime::ParseIso("2026-12-23T08:00:00"), (DateTime{2026, 12, 23, 8}));
    EXPECT_EQ(DateTime::ParseIso("2024-02-29 23:59:59"), (DateTime{2024, 2, 29, 23, 59, 59}));
    // Signs in place of digits, as in +026 or -0, are refused although a plain number parser would
    // take them.
    for (const char* bad :
         {"", "2026-12-23", "2026-12-23T08:00", "2026-13-01T00:00:00", "2023-02-29T00:00:00",
          "2026-12-23T24:00:00", "2026-12-23T08:00:00Z", "2026/12/23T08:00:00", "+026-12-23T08:00:00",
          "2026-12-2xT08:00:00", "0000-01-01T00:00:00", "2026-12-23T08:-0:00", "2026--1-23T08:00:00"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(TrustedClockTest, IgnoresWallClockChangesAfterStart) {
    FakeDevice device;
    device.wallMicros = 1'800'000'000LL * 1'000'000;  // 2027-01-15T08:00:00Z
    TrustedClock clock(device.Sources());
    DateTime start = clock.Now();
    EXPECT_EQ(start, (DateTime{2027, 1, 15, 9}));  // local = UTC + 1 h

    device.wallMicros += 3 * kDay * 1'000'000;  // the player winds the device clock forward
    device.Advance(90.5);
    DateTime later = clock.Now();
    // 90.5 s on the monotonic clock make 1 min 30.5 s; the three days added to the wall clock do
    // not show.
    EXPECT_EQ(later, (DateTime{2027, 1, 15, 9, 1, 30, 500}));
    EXPECT_EQ(clock.NowUtcTicks(), clock.NowTicks() - 3600 * DateTime::TicksPerSecond);

    device.wallMicros -= 10 * kDay * 1'000'000;  // and back
    EXPECT_EQ(clock.Now(), later);
}

TEST(TrustedClockTest, AFixedStartTimeRunsOnFromThere) {
    FakeDevice device;
    TrustedClock clock(device.Sources(), DateTime{2026, 12, 23, 23, 59, 59});
    device.Advance(2);
    EXPECT_EQ(clock.Now(), (DateTime{2026, 12, 24, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(clock.SecondsSinceStart(), 2.0);
}

}  // namespace

namespace {

TEST(TrustedClockTest, SystemClockStartsAtTheLocalTimeOfDay) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour,        local.tm_min,     local.tm_sec};
    TrustedClock clock;
    int64_t apart = clock.NowTicks() - expected.Ticks();
    // A minute of slack covers the time between the two readings and the fraction of a second that
    // tm lacks.
    EXPECT_LT(std::llabs(apart), 60 * DateTime::TicksPerSecond)
        << clock.Now().ToIso() << " vs " << expected.ToIso();
    EXPECT_EQ(clock.utcOffsetSeconds(), local.tm_gmtoff);
}

}  // namespace
