/*
 * Checks that ApplyGain scales 16-bit and float samples, singly and over a buffer in place, and
 * holds the result at the ends of the range instead of letting it wrap.
 */
#include "engine/audio/gain.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine::audio;

TEST(Gain, AboveOneAmplifiesAndSaturates) {
    // 20,000 x 2 is 40,000, which would wrap to a negative sample if it were not held at 32,767.
    EXPECT_EQ(ApplyGain(std::int16_t{20000}, 2.0f), 32767);
    EXPECT_EQ(ApplyGain(std::int16_t{-20000}, 2.0f), -32768);
    EXPECT_EQ(ApplyGain(std::int16_t{1000}, 10.0f), 10000);
    EXPECT_EQ(ApplyGain(std::int16_t{5000}, 10.0f), 32767);
}

TEST(Gain, AtOrBelowOneScales) {
    EXPECT_EQ(ApplyGain(std::int16_t{20000}, 1.0f), 20000);
    EXPECT_EQ(ApplyGain(std::int16_t{20000}, 0.5f), 10000);
    EXPECT_EQ(ApplyGain(std::int16_t{-32768}, 0.25f), -8192);
    EXPECT_EQ(ApplyGain(std::int16_t{20000}, 0.0f), 0);
    // A negative gain counts as 0; it does not invert the wave.
    EXPECT_EQ(ApplyGain(std::int16_t{20000}, -3.0f), 0);
}

TEST(Gain, OverABufferOfSamples) {
    std::vector<std::int16_t> samples{20000, -20000, 100, 0};
    ApplyGain(std::span(samples), 2.0f);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{32767, -32768, 200, 0}));
    std::vector<float> floats{0.6f, -0.6f, 0.1f};
    ApplyGain(std::span(floats), 2.0f);
    // For floats the limits are -1 and 1, so 1.2 is held at 1.
    EXPECT_FLOAT_EQ(floats[0], 1.0f);
    EXPECT_FLOAT_EQ(floats[1], -1.0f);
    EXPECT_FLOAT_EQ(floats[2], 0.2f);
}
