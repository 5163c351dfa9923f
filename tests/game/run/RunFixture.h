/*
 * Gives the run tests a common base that swaps the advert and sign-in services for recording ones
 * and fixes the date. The recorders write into plain structs held by the fixture, where a test
 * reads the counts or changes the answers. Game-wide state is cleared both before and after a
 * test, and the overrides are installed after the first clearing. Time moves only when a test asks
 * for frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AdvertProvider.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Social.h"
#include "engine/platform/SocialProvider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Context.h"
#include "game/core/MessageManager.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameManager.h"
#include "tests/game/support/QuestReports.h"

namespace run_test {

// Counts what the game asks of the advert package; an interstitial is ready unless a test says not.
class RecordingAdverts : public engine::AdvertProvider {
public:
    struct Calls {
        int initialize = 0;
        int interstitials = 0;
        bool interstitialReady = true;
    };
    // Holds a reference, because the provider itself is handed over to Adverts; the test keeps the
    // counts and can change interstitialReady in mid-test.
    explicit RecordingAdverts(Calls& calls) : _calls(calls) {}
    void Initialize() override { ++_calls.initialize; }
    bool IsRewardedAvailable() const override { return false; }
    // The handler is dropped without being called, in line with no rewarded advert being
    // available.
    void ShowRewarded(Handler) override {}
    bool IsInterstitialAvailable() const override { return _calls.interstitialReady; }
    void ShowInterstitial() override { ++_calls.interstitials; }
    bool IsConsentRecorded() const override { return true; }
    void RecordConsent(bool) override {}

private:
    Calls& _calls;
};

// A sign-in that answers as told, recording what is reported.
class RecordingSocial : public engine::SocialProvider {
public:
    struct Calls {
        bool signInSucceeds = true;
        int signIns = 0;
        int achievementScreens = 0;
        std::vector<std::pair<std::string, double>> progress;
    };
    explicit RecordingSocial(Calls& calls) : _calls(calls) {}
    // Answers before returning, so a caller's result handler runs inside its own Authenticate
    // call.
    void Authenticate(Result done) override {
        ++_calls.signIns;
        done(_calls.signInSucceeds);
    }
    // Reports success whatever signInSucceeds says; that flag governs the sign-in alone.
    void ReportProgress(const std::string& id, double percent, Result done) override {
        _calls.progress.emplace_back(id, percent);
        done(true);
    }
    void ReportScore(const std::string&, int64_t, Result) override {}
    void ShowAchievementsUI() override { ++_calls.achievementScreens; }
    void ShowLeaderboardUI() override {}

private:
    Calls& _calls;
};

using Report = game_test::QuestReport;

// A clean world, bus, store (in memory) and services for every test; the clock stands still.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: Clean removes the clock override and empties modifyPropertyValue, so
        // anything installed before it would be lost.
        Clean();
        engine::Adverts::SetProvider(std::make_unique<RecordingAdverts>(adverts));
        engine::Social::SetProvider(std::make_unique<RecordingSocial>(social));
        // Reads `now` at each call, so a test changes the date by assigning to the field.
        GameScripts::PlayerPrefManager::SetClock([this] { return now; });
        game_test::RecordQuestReports(reports);
    }
    void TearDown() override { Clean(); }

    // These are statics that outlive a test object, so whatever one test leaves in them would
    // reach the next.
    static void Clean() {
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
        engine::MainThread::Clear();
        engine::PlayerPrefs::Close();
        engine::Resources::Clear();
        engine::Time::timeScale = 1;
        GameScripts::QuestManager::modifyPropertyValue->Clear();
        GameScripts::GameManager::SetProcessOverrides({}, {});
        GameScripts::PlayerPrefManager::SetClock({});
        game::Context::IsInit = false;
    }
    static void Frame(int frames = 1) {
        // A frame is 1/60 s before time scaling, so 60 frames make one second at scale 1.
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1 / 60.f);
    }
    // Frames until `seconds` of game time have passed at the current time scale.
    static void Run(float seconds) { Frame(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Takes the value out unchecked by the caller, so pass a date that exists in the calendar.
    static GameScripts::DateTime Day(int y, int m, int d) { return GameScripts::DateTime::FromCivil(y, m, d).value(); }

    std::vector<Report> ReportsOf(GameScripts::TrackingPropertyName property) const {
        return game_test::ReportsOf(reports, property);
    }

    RecordingAdverts::Calls adverts;
    RecordingSocial::Calls social;
    std::vector<Report> reports;
    GameScripts::DateTime now = Day(2024, 3, 10);
};

}  // namespace run_test
