/*
 * Calls Easing::Evaluate directly, with no world and no tween running. One test walks the Ease
 * enum by number and pins both ends of the curves; the other compares their values at 0.5 with a
 * table and adds two samples at 0.25. A failure prints the curve's name.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << Easing::Name(ease);
        // Progress beyond either end gives the end value itself, so back and elastic curves must
        // not overshoot out here.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.f) << Easing::Name(ease);
    }
}

TEST(EaseTest, CurvesHaveTheirStandardMidpoints) {
    struct Case {
        Ease ease;
        float half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    // A curve added to the enum stops the build until the table has a row for it. Only the number
    // of rows is compared, so a row listed twice would go unnoticed.
    static_assert(std::size(cases) == static_cast<size_t>(Ease::Count));
    for (auto c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f) << Easing::Name(c.ease);
    // The in-out curves all give 0.5 half way, so a quarter point is needed to tell shapes apart:
    // 4 * 0.25^3 = 0.0625.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5f);
}

}  // namespace
