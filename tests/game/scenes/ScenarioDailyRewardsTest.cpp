#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Adverts.h"
#include "engine/platform/TrustedClock.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/ui/menu/DailyGiftController.h"
#include "game/ui/menu/DailyRewardsData.h"
#include "game/ui/menu/PanelDailyLoginBonus.h"
#include "game/ui/menu/PopupController.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

using GameScripts::DailyGiftController;
using GameScripts::DateTime;
using GameScripts::PanelDailyLoginBonus;
using GameScripts::PlayerPrefManager;
using GameScripts::RewardType;

// Ticks in a minute: a launch's stored time is its clock's start plus the frames played since.
constexpr int64_t kMinute = 60LL * 10'000'000;

DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2024, 3, day, hour, minute, second);
}

// The daily rewards through the real menu, each visit a launch of the game on the day and at the hour given.
class ScenarioDailyRewardsTest : public ScenarioTest {
protected:
    // Launches the menu at 2024-03-<day> <hour>:<minute>, lets it settle and accepts the advert consent when it is
    // asked; the login bonus is left as it shows.
    bool Visit(int day, int hour, int minute = 0, std::vector<std::string> flags = {}) {
        Shutdown();
        char clock[64];
        std::snprintf(clock, sizeof clock, "--clock=2024-03-%02dT%02d:%02d:00", day, hour, minute);
        launchClock = clock;
        return SettleMenu(std::move(flags)) && AcceptConsent();
    }
    // Shown or not: a bonus waiting for the consent is out of the world's view.
    static PanelDailyLoginBonus* login() {
        std::vector<PanelDailyLoginBonus*> found;
        engine::World::Get().FindObjectsOfType(found, true);
        return found.empty() ? nullptr : found.front();
    }
    static DailyGiftController& gift() { return *engine::World::Get().FindObjectOfType<DailyGiftController>(); }
    bool LoginShows() {
        PanelDailyLoginBonus* panel = login();
        return panel && RunUntil([panel] { return panel->isSettled(); }, 120);
    }
    void Claim() {
        Touch(login()->btClaim);
        Frame(2);
    }
    static int Coins() { return PlayerPrefManager::GetCoin(); }
    static int Gems() { return PlayerPrefManager::GetGem(); }
};

TEST_F(ScenarioDailyRewardsTest, TheLoginBonusCountsConsecutiveDaysAndStartsOverAfterAGap) {
    struct Case {
        int day, hour;
        bool shows;
        int count;
    } visits[] = {
        {10, 12, true, 1},   // first launch: yesterday is taken as the last visit
        {10, 23, false, 1},  // the same date again
        {11, 0, true, 2},    // just after midnight of the next day
        {12, 23, true, 3},   // late on the day after that
        {14, 9, true, 1},    // a whole day missed
        {15, 8, true, 2},
    };
    for (const Case& v : visits) {
        SCOPED_TRACE(v.day * 100 + v.hour);
        ASSERT_TRUE(Visit(v.day, v.hour));
        EXPECT_EQ(LoginShows(), v.shows);
        EXPECT_EQ(PlayerPrefManager::GetDailyLoginCount(), v.count);
        if (v.shows) EXPECT_EQ(login()->txtLoginDayNumber->text, "DAY " + std::to_string(v.count));
    }
    // A second visit on the same date changes nothing, not even the stored time of the visit.
    ASSERT_TRUE(Visit(15, 20));
    EXPECT_LT(std::abs((PlayerPrefManager::GetLastLoginTime() - At(15, 8)).count()), kMinute);
}

TEST_F(ScenarioDailyRewardsTest, OnAFreshInstallTheLoginBonusWaitsForTheAdvertConsent) {
    launchClock = "--clock=2024-03-10T12:00:00";
    ASSERT_TRUE(SettleMenu());
    ASSERT_TRUE(GameScripts::UIPanel::FindSettled("Consent"));
    Frame(120);
    EXPECT_FALSE(login()->isShowing()) << "one question at a time: the bonus would cover the consent";
    EXPECT_FALSE(login()->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefManager::GetDailyLoginCount(), 1) << "the day is counted as the menu opens all the same";
    ASSERT_TRUE(AcceptConsent());
    EXPECT_TRUE(LoginShows());
    Claim();
    EXPECT_TRUE(login()->claimed());
}

TEST_F(ScenarioDailyRewardsTest, ClaimPaysOneChestPerCountedDayOnceAndTheChestsRunOut) {
    const auto& chests = GameScripts::DailyRewardsData::Get().loginChests;
    ASSERT_GE(chests.size(), 3u);
    Store([] {
        PlayerPrefManager::SetDailyLoginCount(2);
        PlayerPrefManager::SetLastLoginTime(At(9, 18));
    });
    ASSERT_TRUE(Visit(10, 12));
    ASSERT_TRUE(LoginShows());
    ASSERT_EQ(login()->dailyLoginCount, 3);
    const int coinsBefore = Coins(), gemsBefore = Gems(), soulsBefore = PlayerPrefManager::numberSoul();
    Claim();
    Touch(login()->btClaim);  // a second tap pays nothing more
    Frame(2);
    int paid[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        const auto& c = login()->arrChest[i];
        EXPECT_TRUE(c.openChest->activeSelf());
        int n = std::stoi(c.txtReward->text.substr(1));
        EXPECT_GE(n, chests[i].minReward);
        EXPECT_LT(n, chests[i].maxReward) << "the upper end is never drawn";
        paid[static_cast<int>(chests[i].rewardType)] += n;
    }
    EXPECT_FALSE(login()->arrChest[3].openChest->activeSelf()) << "day 4's chest stays shut on day 3";
    EXPECT_EQ(Coins() - coinsBefore, paid[static_cast<int>(RewardType::Coin)]);
    EXPECT_EQ(Gems() - gemsBefore, paid[static_cast<int>(RewardType::Gem)]);
    EXPECT_EQ(PlayerPrefManager::numberSoul() - soulsBefore, paid[static_cast<int>(RewardType::Soul)]);

    // More days than chests: every chest pays.
    Store([] {
        PlayerPrefManager::SetDailyLoginCount(20);
        PlayerPrefManager::SetLastLoginTime(At(10, 9));
    });
    ASSERT_TRUE(Visit(11, 12));
    ASSERT_TRUE(LoginShows());
    Claim();
    for (const auto& c : login()->arrChest) EXPECT_TRUE(c.openChest->activeSelf());
}

TEST_F(ScenarioDailyRewardsTest, AClockMovedForwardThenBackCountsNoDayAndPaysNothingAgain) {
    ASSERT_TRUE(Visit(10, 12));
    ASSERT_TRUE(LoginShows());
    Claim();
    ASSERT_TRUE(Visit(11, 12));  // the device clock moved a day ahead
    ASSERT_TRUE(LoginShows());
    Claim();
    const int coins = Coins(), gems = Gems();
    ASSERT_TRUE(Visit(10, 13));  // and back again
    EXPECT_FALSE(LoginShows());
    EXPECT_EQ(PlayerPrefManager::GetDailyLoginCount(), 2);
    EXPECT_LT(std::abs((PlayerPrefManager::GetLastLoginTime() - At(11, 12)).count()), kMinute)
        << "the latest trusted visit is kept";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    ASSERT_TRUE(Visit(12, 8));  // the real next day after the latest visit counts again
    EXPECT_TRUE(LoginShows());
    EXPECT_EQ(PlayerPrefManager::GetDailyLoginCount(), 3);
}

TEST_F(ScenarioDailyRewardsTest, TheGiftCountdownIsWorkedOutFromTheLastGift) {
    struct Case {
        DateTime now, last;
        int delay;
        float left;
    } cases[] = {
        {At(10, 12, 9), At(10, 12), 900, 360},  // 9 minutes after: 15 - 9 minutes to go
        {At(10, 12, 10), At(10, 12), 900, 0},   // 10 minutes after: ready
        {At(10, 13), At(10, 12), 900, 0},
        {At(10, 12, 7), At(10, 12), 300, 0},    // a delay below the ready rule: ready, not stuck below zero
        {At(10, 11), At(10, 12), 900, 900},     // a clock moved back waits the whole delay
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DailyGiftController::SecondsLeft(c.now, c.last, c.delay), c.left) << c.now.Minute();
}

TEST_F(ScenarioDailyRewardsTest, TheGiftOpensItsFreeChestThenTheVideoChestAndItsCountdownSurvivesARelaunch) {
    ASSERT_TRUE(Visit(10, 12));
    ASSERT_TRUE(CloseLoginBonus());
    const auto& data = GameScripts::DailyRewardsData::Get().gift;
    ASSERT_TRUE(gift().isReady()) << "a first launch finds the gift ready";
    EXPECT_EQ(gift().txtTime->text, "00:00");
    Touch(gift().btDailyGift);
    ASSERT_TRUE(RunUntil([this] { return gift().gojPnlDailyGift->isSettled(); }, 120));
    EXPECT_NEAR(gift().secondsLeft(), static_cast<float>(data.delayReceiveGift), 10.f);  // real seconds pass meanwhile
    EXPECT_EQ(gift().txtContent->text, "THE FIRST CHEST IS FREE!");

    const int before = Gems();
    Touch(gift().arrBtChest[0]);
    Frame(2);
    const int free = Gems() - before;
    EXPECT_GE(free, data.minGemChest1);
    EXPECT_LT(free, data.maxGemChest1);
    EXPECT_EQ(gift().txtContent->text, "WATCH ADS TO OPEN SECOND CHEST");
    EXPECT_TRUE(gift().gojWatchAdsIcon->activeSelf());
    ASSERT_TRUE(RunUntil([] { return engine::Adverts::IsRewardedAvailable(); }, 600));
    Touch(gift().arrBtChest[1]);
    Seconds(7);  // the advert plays to its end
    const int video = Gems() - before - free;
    EXPECT_GE(video, data.minGemChest2);
    EXPECT_LT(video, data.maxGemChest2);
    EXPECT_FALSE(gift().gojPnlDailyGift->isShowing());

    // Nine minutes later, a relaunch counts down what is left; past the tenth minute (the chest was opened a few
    // seconds into the first launch), it is ready.
    ASSERT_TRUE(Visit(10, 12, 9));
    ASSERT_TRUE(CloseLoginBonus());
    // The clock runs on in real time from each launch's start, so the slack covers a slow machine's launches.
    EXPECT_NEAR(gift().secondsLeft(), data.delayReceiveGift - 540.f, 30.f);
    EXPECT_FALSE(gift().btDailyGift->interactable);
    ASSERT_TRUE(Visit(10, 12, 11));
    EXPECT_TRUE(gift().isReady());
}

TEST_F(ScenarioDailyRewardsTest, TheVideoChestWithoutAVideoSaysSoAndPaysNothing) {
    ASSERT_TRUE(Visit(10, 12, 0, {"--ads=unavailable"}));
    ASSERT_TRUE(CloseLoginBonus());
    Touch(gift().btDailyGift);
    ASSERT_TRUE(RunUntil([this] { return gift().gojPnlDailyGift->isSettled(); }, 120));
    Touch(gift().arrBtChest[0]);
    Frame(2);
    const int gems = Gems();
    Touch(gift().arrBtChest[1]);
    Frame(3);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(GameScripts::PopupController::isShowing()) << "\"No ads available !\" is shown";
    EXPECT_EQ(gift().openChestCount, 2) << "the click still counts: the free chest cannot be taken twice";
}

}  // namespace
