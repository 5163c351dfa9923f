/*
 * Follows adverts from loading to their outcome. A test picks a mode, runs enough frames for the
 * load, asks for an advert and then runs more frames, because the outcome does not arrive inside
 * the call that causes it. With headless off, an advert waits at zero until CloseOverlay; with
 * headless on, it ends by itself. The last test leaves adverts aside and follows the consent
 * answer through restarts.
 */
#include <optional>

#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Adverts.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

struct AdvertsTest : PlatformTest {
    std::optional<AdResult> result;

    void Start(AdsMode mode, bool headless) {
        PlatformConfig c;
        c.ads = mode;
        c.headless = headless;
        // Loading takes 1 s, or 8 s when slow, and an advert runs for 5 s; the waits in the tests
        // are chosen around these numbers.
        c.advertSeconds = 5;
        c.advertLoadSeconds = 1;
        c.advertSlowLoadSeconds = 8;
        Platform::Init(c);
        Adverts::Initialize();
    }
    void ShowRewarded() {
        Adverts::ShowRewarded([this](AdResult r, const std::string&) { result = r; });
    }
};

TEST_F(AdvertsTest, ClosedEarlyGrantsNothingAndTheNextOneLoads) {
    Start(AdsMode::Available, false);
    Seconds(1.5f);
    ASSERT_TRUE(Adverts::IsRewardedAvailable());
    ShowRewarded();
    EXPECT_FALSE(Adverts::IsRewardedAvailable());  // one advert at a time
    Seconds(2);
    ASSERT_TRUE(Adverts::overlay());
    EXPECT_NEAR(Adverts::overlay()->remaining, 3.f, 0.05f);
    Adverts::CloseOverlay();
    EXPECT_FALSE(result.has_value());  // never inside the call
    Frames(2);
    EXPECT_EQ(result, AdResult::Skipped);
    EXPECT_FALSE(Adverts::overlay());
    Seconds(1.5f);
    EXPECT_TRUE(Adverts::IsRewardedAvailable());
}

TEST_F(AdvertsTest, WatchedToTheEndGrantsTheRewardWhenClosed) {
    Start(AdsMode::Available, false);
    Seconds(1.5f);
    ShowRewarded();
    Seconds(6);
    EXPECT_FALSE(result.has_value());  // someone is there to close it
    ASSERT_TRUE(Adverts::overlay());
    EXPECT_EQ(Adverts::overlay()->remaining, 0.f);
    Adverts::CloseOverlay();
    Frames(2);
    EXPECT_EQ(result, AdResult::Finished);
}

TEST_F(AdvertsTest, CountdownRunsOnUnscaledTime) {
    Start(AdsMode::Available, true);
    Seconds(1.5f);
    // Game time stands still from here, so only unscaled time can carry the advert through its 5
    // s.
    Time::timeScale = 0;
    ShowRewarded();
    Seconds(5.2f);
    EXPECT_EQ(result, AdResult::Finished);
}

TEST_F(AdvertsTest, UnavailableReportsFailureOnALaterFrame) {
    Start(AdsMode::Unavailable, true);
    Seconds(10);
    EXPECT_FALSE(Adverts::IsRewardedAvailable());
    EXPECT_FALSE(Adverts::IsInterstitialAvailable());
    ShowRewarded();
    EXPECT_FALSE(result.has_value());
    Frames(2);
    EXPECT_EQ(result, AdResult::Failed);
}

TEST_F(AdvertsTest, HeadlessAdvertsFinishOnTheirOwnUnlessTheyCloseEarly) {
    struct Case {
        AdsMode mode;
        float waitBeforeShow, waitAfter;
        AdResult expected;
    };
    // CloseEarly gets only 0.05 s, three frames, which is far short of 5 s, so its outcome cannot
    // come from a full run.
    for (Case c : {Case{AdsMode::Available, 1.5f, 5.2f, AdResult::Finished},
                   Case{AdsMode::Slow, 8.5f, 5.2f, AdResult::Finished},
                   Case{AdsMode::CloseEarly, 1.5f, 0.05f, AdResult::Skipped}}) {
        // The framework runs SetUp once per test, so each further case resets services and world
        // itself. The result belongs to the fixture and would otherwise keep the last outcome.
        SetUp();
        result.reset();
        Start(c.mode, true);
        Seconds(c.waitBeforeShow);
        ShowRewarded();
        Seconds(c.waitAfter);
        EXPECT_EQ(result, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(AdvertsTest, SlowAdvertsAreNotReadyAfterTheNormalLoadTime) {
    Start(AdsMode::Slow, true);
    Seconds(2);
    EXPECT_FALSE(Adverts::IsRewardedAvailable());
    ShowRewarded();
    Frames(2);
    EXPECT_EQ(result, AdResult::Failed);
    // The failed request did not restart the load: 2 s and 7 s together pass the 8 s mark, though
    // 7 s alone would not.
    Seconds(7);
    EXPECT_TRUE(Adverts::IsRewardedAvailable());
}

struct PauseWatcher : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(AdvertsTest, AnInterstitialPausesTheAppWhileItShows) {
    auto* watcher = GameObject::Create("watcher")->AddComponent<PauseWatcher>();
    Start(AdsMode::Available, true);
    Seconds(1.5f);
    ASSERT_TRUE(Adverts::IsInterstitialAvailable());
    Adverts::ShowInterstitial();
    // The pause, like an outcome, comes with a later frame.
    EXPECT_TRUE(watcher->seen.empty());
    Frames(2);
    EXPECT_EQ(watcher->seen, std::vector<bool>{true});
    Seconds(5.2f);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));
}

TEST_F(AdvertsTest, ConsentIsKeptInTheDataFolder) {
    platform_test::TempDir dir;
    PlatformConfig c;
    c.dataDir = dir.Path().string();
    Platform::Init(c);
    EXPECT_FALSE(Adverts::IsConsentRecorded());
    Adverts::RecordConsent(true);
    Platform::Init(c);  // a later start of the app
    EXPECT_TRUE(Adverts::IsConsentRecorded());

    // The closing brace is missing, so the file is not valid JSON; that counts as no consent
    // recorded and leaves a log line.
    dir.Write("advert-consent.json", "{\"accept\": \"maybe\"");
    LogCapture log;
    Platform::Init(c);
    EXPECT_FALSE(Adverts::IsConsentRecorded());
    EXPECT_TRUE(log.Contains("consent file"));
}

}  // namespace
