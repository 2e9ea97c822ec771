/*
 * Pins down the easing curves by calling Evaluate as a pure function of an ease and a time. A
 * parameterised suite runs the same end-point and clamping checks over the values in kAllEases, so
 * an ease added to that list is covered without a new test. The plain tests then compare single
 * points with closed-form results and scan the overshooting curves for their extremes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

using namespace engine;

namespace {

class EveryEase : public testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsExactlyAtZeroAndEndsExactlyAtOne) {
    const Ease ease = GetParam();
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // And gets there continuously (the formulas, not only the clamped ends, are right); Circ and Elastic
    // are steep at an end, hence the very short step.
    EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 2e-3f);
    // InCirc sets the tolerance: at 1 - 1e-6 it is still about sqrt(2e-6) = 0.0014 short of 1.
    EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 2e-3f);
}

TEST_P(EveryEase, ClampsTimeOutsideZeroToOne) {
    EXPECT_EQ(Evaluate(GetParam(), -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(GetParam(), 1.5f), 1.0f);
}

// The ease's name becomes part of the test name, so gtest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Penner, EveryEase, testing::ValuesIn(kAllEases),
                         [](const testing::TestParamInfo<Ease>& info) {
                             return std::string(EaseName(info.param));
                         });

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownValuesOfTheFormulas) {
    const float s = kBackOvershoot;
    // Expected values are worked out by hand from the formulas, not by calling Evaluate. OutBounce
    // at 0.5, for example, is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625, and InBounce
    // mirrors it as 1 - 0.765625 = 0.234375.
    const Sample table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(kPi / 4))},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 1.0f - 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 0.25f * ((s + 1) * -0.5f + s) + 1},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first landing
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Sample& row : table) {
        SCOPED_TRACE(std::string(EaseName(row.ease)) + " at " + std::to_string(row.t));
        EXPECT_NEAR(Evaluate(row.ease, row.t), row.expected, 1e-5f);
    }
}

TEST(Ease, BackOvershootsByTheClassicTenPercent) {
    EXPECT_FLOAT_EQ(kBackOvershoot, 1.70158f);
    // Each extreme is seeded from the far end of the range, so the scan has to find it. InBack
    // dips lowest near t = 0.42 and OutBack peaks near 0.58, and steps of 0.001 land close enough
    // for the 1e-3 tolerance.
    float lowest = 1, highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 1000.0f));
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 1000.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
}

TEST(Ease, ElasticOvershootsAndSettles) {
    float highest = 0;
    for (int i = 0; i <= 1000; ++i)
        highest = std::max(highest, Evaluate(Ease::OutElastic, i / 1000.0f));
    EXPECT_GT(highest, 1.2f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.9f), 1.0f, 0.01f);
}

TEST(Ease, TheDocumentedDefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, EveryEaseHasAName) {
    for (Ease e : kAllEases)
        EXPECT_NE(EaseName(e), "?");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
}

}  // namespace
