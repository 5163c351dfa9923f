/*
 * Checks that a buzz reaches the motor only when both the static switch and the stored player
 * setting allow it, and that Cancel ends it. A fake motor records the pulse lengths, while the
 * preferences live in a temporary directory. Both the switch and the motor are global, so the
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/Vibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/services/Vibration.h"
#include "tests/support/TempDir.h"

namespace {

using GameScripts::Vibration;

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If opening fails, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.Path()));
        engine::Vibrator::SetMotor([this](uint32_t ms) {
            // Calls with 0 ms are left out, so an entry in buzzes means the motor really ran.
            if (ms > 0) buzzes.push_back(ms);
        });
    }
    void TearDown() override {
        Vibration::isEnable = true;
        engine::Vibrator::Cancel();
        // The motor callback points at this fixture and must be dropped before the fixture goes,
        // after Cancel has had its use of it.
        engine::Vibrator::SetMotor({});
        engine::PlayerPrefs::Close();
    }
    testing_support::TempDir dir;
    std::vector<uint32_t> buzzes;
};

TEST_F(VibrationTest, EveryKindOfBuzzNeedsBothTheSwitchAndTheStoredSetting) {
    struct Case {
        bool isEnable, stored, felt;
    };
    // The default length, a given length, and a pattern of pause and pulse lengths.
    const std::vector<std::function<void()>> kinds = {[] { Vibration::Vibrate(); },
                                                      [] { Vibration::Vibrate(250); },
                                                      [] { Vibration::Vibrate({0, 300}, -1); }};
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                   Case{false, false, false}}) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "isEnable " << c.isEnable << ", stored " << c.stored << ", kind " << k);
            Vibration::isEnable = c.isEnable;
            GameScripts::PlayerPrefManager::isVibrateEnable(c.stored);
            buzzes.clear();
            kinds[k]();
            engine::Vibrator::Update(0.f);  // a pattern starts with its pause of 0 ms
            EXPECT_EQ(!buzzes.empty(), c.felt);
            EXPECT_EQ(Vibration::isAllowed(), c.felt);
            // Stops this kind's buzz so that it cannot be counted for the next one.
            Vibration::Cancel();
        }
    }
}

TEST_F(VibrationTest, TheDefaultBuzzIsShortAndCancelStopsWhateverPlays) {
    Vibration::Vibrate();
    EXPECT_EQ(buzzes, (std::vector<uint32_t>{static_cast<uint32_t>(Vibration::kDefaultMilliseconds)}));
    EXPECT_TRUE(engine::Vibrator::isVibrating());
    Vibration::Cancel();
    EXPECT_FALSE(engine::Vibrator::isVibrating());
}

}  // namespace
