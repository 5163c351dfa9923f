#pragma once
#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerPrefManager.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// Runs local-time code under a chosen time zone for the scope of a test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

// A fresh store file for each test and a clock that stands still until moved.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.Path()));
        GameScripts::PlayerPrefManager::SetClock([this] { return now; });
    }
    void TearDown() override {
        GameScripts::PlayerPrefManager::SetClock({});
        engine::PlayerPrefs::Close();
    }
    static GameScripts::DateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
        return GameScripts::DateTime::FromCivil(y, m, d, hh, mm, ss).value();
    }
    // What a later launch would read: only flushed writes.
    engine::PrefsStore Relaunch() const {
        engine::PrefsStore store;
        EXPECT_TRUE(store.OpenFolder(dir.Path()));
        return store;
    }
    static size_t Pending() { return engine::PlayerPrefs::Store().PendingCount(); }

    ScopedTimeZone zone{"UTC0"};
    TempDir dir;
    GameScripts::DateTime now = At(2026, 12, 23, 7, 55, 0);
};

}  // namespace testing_support
