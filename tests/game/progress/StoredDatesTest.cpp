/*
 * Checks how dates kept as text in the player preferences are read back: what an absent, valid or
 * unreadable entry gives, and whether the read writes anything. The fixture's `now` stands in for
 * the clock, so tests move time by assigning to it. Login, gift and coin advert times are stored
 * as tick counts, while the advert day marks are eight-digit days that are compared to decide
 * whether adverts may show.
 */
#include "engine/core/Log.h"
#include "game/progress/PlayerPrefManager.h"
#include "tests/game/progress/ProgressFixture.h"

using namespace GameScripts;
using engine::PlayerPrefs;
using testing_support::ProgressTest;
using namespace std::chrono_literals;

namespace {

using PPM = PlayerPrefManager;

TEST_F(ProgressTest, AnAbsentLoginTimeStoresNowAndReadsAsADayAgo) {
    EXPECT_EQ(PPM::GetLastLoginTime(), now - 24h);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(DateTime::ParseTickText(Relaunch().GetString("lastLoginTime")), now);
    // The first read stored the current time although it returned a day earlier. Three hours on,
    // the stored value is used, so the answer is three hours ago and not a fresh 24.
    now = now + 3h;
    EXPECT_EQ(PPM::GetLastLoginTime(), now - 3h);
}

TEST_F(ProgressTest, AnAbsentGiftTimeStoresNowAndReadsAsTwentyMinutesAgo) {
    EXPECT_EQ(PPM::GetLastReceivedGift(), now - 20min);
    EXPECT_EQ(DateTime::ParseTickText(Relaunch().GetString("lastReceivedGift")), now);
    EXPECT_EQ(PPM::GetLastReceivedGift(), now);
}

TEST_F(ProgressTest, AnAbsentCoinAdvertTimeReadsAsFifteenMinutesAgoAndStoresNothing) {
    EXPECT_EQ(PPM::GetLastWatchAdsGetCoin(), now - 15min);
    EXPECT_FALSE(PlayerPrefs::HasKey("lastWatchAdsGetCoin1"));
    // The setter takes no time and stores the current one, so the moment is kept here before the
    // clock moves. Six minutes later a stored value and the 15-minute default differ.
    DateTime watched = now;
    PPM::SetLastWatchAdsGetCoin();
    now = now + 6min;
    EXPECT_EQ(PPM::GetLastWatchAdsGetCoin(), watched);
}

TEST_F(ProgressTest, AStoredDateThatIsNotANumberReadsAsYearOne) {
    // The last text is all digits but has twenty of them, more than a 64-bit integer can hold, so
    // overflow must also end at year one.
    for (const char* text : {"not a number", "", "12:30", "99999999999999999999"}) {
        engine::LogCapture log;
        PlayerPrefs::SetString("lastReceivedGift", text);
        PlayerPrefs::SetString("lastLoginTime", text);
        PlayerPrefs::SetString("lastWatchAdsGetCoin1", text);
        EXPECT_EQ(PPM::GetLastReceivedGift(), DateTime{}) << text;
        EXPECT_EQ(PPM::GetLastLoginTime(), DateTime{}) << text;
        EXPECT_EQ(PPM::GetLastWatchAdsGetCoin(), DateTime{}) << text;
        EXPECT_EQ(PlayerPrefs::GetString("lastReceivedGift"), text);  // read, not rewritten
        EXPECT_GE(now - PPM::GetLastReceivedGift(), DateTime::Ticks(10min));  // the gift is ready
        EXPECT_TRUE(log.Contains("lastReceivedGift"));
    }
}

TEST_F(ProgressTest, StoredDatesSurviveARelaunchInAnotherTimeZone) {
    PPM::SetLastLoginTime(At(2026, 12, 22, 21, 30, 0));
    // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC.
    testing_support::ScopedTimeZone tokyo("JST-9");
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    // 21:30 UTC is 06:30 the next morning in Tokyo.
    EXPECT_EQ(PPM::GetLastLoginTime(), At(2026, 12, 23, 6, 30, 0));
}

TEST_F(ProgressTest, AdvertDayMarksKeepTheStartDayAndRenewToday) {
    PPM::MarkAdvertDays(At(2020, 6, 19));
    EXPECT_EQ(PlayerPrefs::GetString("datefuture"), "20200619");
    EXPECT_EQ(PlayerPrefs::GetString("datenow"), "20261223");
    now = At(2027, 1, 4, 10, 0, 0);
    // A start day is already stored, so 2030 is ignored and only `datenow` moves on.
    PPM::MarkAdvertDays(At(2030, 1, 1));
    EXPECT_EQ(PlayerPrefs::GetString("datefuture"), "20200619");
    EXPECT_EQ(PlayerPrefs::GetString("datenow"), "20270104");
}

TEST_F(ProgressTest, TheAdvertShowsOnlyAfterTheStartDay) {
    EXPECT_FALSE(PPM::IsPastAdvertStartDay());  // no marks yet
    struct Case {
        const char* start;
        const char* today;
        bool past;
    };
    // The start day itself does not count as past. The last pair crosses a year end, where month
    // and day both get smaller but the date is later.
    for (Case c : {Case{"20261223", "20261223", false}, Case{"20261222", "20261223", true},
                   Case{"20261224", "20261223", false}, Case{"20201231", "20210101", true}}) {
        PlayerPrefs::SetString("datefuture", c.start);
        PlayerPrefs::SetString("datenow", c.today);
        EXPECT_EQ(PPM::IsPastAdvertStartDay(), c.past) << c.start << " " << c.today;
    }
}

TEST_F(ProgressTest, AMalformedDayMarkMeansNoAdvertAndIsLogged) {
    // "20201340" has the right length but month 13 and day 40, so counting digits is not enough.
    for (const char* bad : {"2020-06-19", "20201340", "soon", ""}) {
        engine::LogCapture log;
        PlayerPrefs::SetString("datefuture", "20200619");
        PlayerPrefs::SetString("datenow", bad);
        EXPECT_FALSE(PPM::IsPastAdvertStartDay()) << bad;
        EXPECT_TRUE(log.Contains("datenow")) << bad;
        // The roles swap: today is valid again and the start day is bad, so the log must name the
        // other key.
        PlayerPrefs::SetString("datenow", "20261223");
        PlayerPrefs::SetString("datefuture", bad);
        EXPECT_FALSE(PPM::IsPastAdvertStartDay()) << bad;
        EXPECT_TRUE(log.Contains("datefuture")) << bad;
    }
}

TEST_F(ProgressTest, AMalformedStartDayIsReplacedByTheNextMark) {
    PlayerPrefs::SetString("datefuture", "June 19");
    engine::LogCapture log;
    PPM::MarkAdvertDays(At(2020, 6, 19));
    EXPECT_EQ(PlayerPrefs::GetString("datefuture"), "20200619");
    EXPECT_TRUE(log.Contains("datefuture"));
    EXPECT_TRUE(PPM::IsPastAdvertStartDay());
}

}  // namespace
