/*
 * Checks vibration patterns by recording the commands sent to the motor while time moves on in
 * steps of 10 ms.
 */
#include "PlatformFixture.h"
#include "engine/platform/Vibrator.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

struct VibratorTest : PlatformTest {
    std::vector<uint32_t> motor;  // every command, 0 = stop
    void SetUp() override {
        PlatformTest::SetUp();
        Vibrator::SetMotor([this](uint32_t ms) { motor.push_back(ms); });
    }
    static void Step(float seconds) {
        // The margin keeps rounding errors in t from adding a step.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) Vibrator::Update(0.01f);
    }
};

TEST_F(VibratorTest, OneVibrationStartsAtOnceAndEnds) {
    Vibrator::Vibrate(200);
    EXPECT_EQ(motor, std::vector<uint32_t>{200});
    EXPECT_TRUE(Vibrator::isVibrating());
    Step(0.25f);
    EXPECT_FALSE(Vibrator::isVibrating());
}

TEST_F(VibratorTest, PatternAlternatesPauseAndVibration) {
    Vibrator::Vibrate({1000, 1000, 1000, 1000}, -1);
    EXPECT_TRUE(motor.empty());  // starts with a pause
    Step(1.05f);
    EXPECT_EQ(motor, std::vector<uint32_t>{1000});
    Step(2.0f);
    // Pauses send no command: 3.05 s in, there are just the two starts, at 1 s and 3 s.
    EXPECT_EQ(motor, (std::vector<uint32_t>{1000, 1000}));
    Step(1.0f);
    EXPECT_FALSE(Vibrator::isVibrating());
}

TEST_F(VibratorTest, RepeatingPatternRunsUntilCancelled) {
    Vibrator::Vibrate({0, 100, 100}, 1);
    Step(1.0f);
    // Entries at odd places vibrate, and from place 1 the pattern repeats every 200 ms, with
    // starts at 0, 200, 400, 600 and 800 ms.
    EXPECT_EQ(motor.size(), 5u);
    Vibrator::Cancel();
    // Read after Cancel, so a stop command from Cancel itself is allowed.
    size_t before = motor.size();
    Step(1.0f);
    EXPECT_FALSE(Vibrator::isVibrating());
    EXPECT_EQ(motor.size(), before);
    // A repeating tail with no length plays once instead of hanging.
    Vibrator::Vibrate({0, 50, 0}, 2);
    Step(0.2f);
    EXPECT_FALSE(Vibrator::isVibrating());
}

}  // namespace
