/*
 * Checks that a FloatCurve sorts its keys, holds the end values outside them and follows each
 * key's interpolation up to the next, and that BezierEase turns a linear progress into an eased
 * one.
 */
#include "engine/anim/keyframe_curve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(FloatCurve, LinearSteppedAndOutsideTheKeys) {
    const FloatCurve curve({{1, 10}, {0, 0, KeyInterpolation::Stepped}, {2, 30}});  // given out of order
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 0);  // held until the next key
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    // Half way between 10 at time 1 and 30 at time 2: 10 + 0.5 * 20 = 20.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 30);
    // A curve without keys gives 0.
    EXPECT_FLOAT_EQ(FloatCurve().Evaluate(1), 0);
}

TEST(FloatCurve, BezierKeysEaseBetweenTheirEnds) {
    Keyframe easeIn{0, 0, KeyInterpolation::Bezier, {0.5f, 0}, {1, 1}};
    const FloatCurve curve({easeIn, {1, 100}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 100);
    EXPECT_LT(curve.Evaluate(0.5f), 50);  // slow start
    float last = 0;
    for (float t = 0.05f; t < 1; t += 0.05f) {
        const float v = curve.Evaluate(t);
        // Easing may change the speed but must not make the value turn back.
        EXPECT_GE(v, last);
        last = v;
    }
    // The default control points make a straight line.
    EXPECT_NEAR(BezierEase({1.0f / 3, 1.0f / 3}, {2.0f / 3, 2.0f / 3}, 0.3f), 0.3f, 1e-5);
}

}  // namespace
