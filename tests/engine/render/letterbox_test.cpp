#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Letterbox, LargestDesignRectCentredInTheWindow) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},     // the design size itself
        {405, 720, {0, 0, 405, 720}},       // exactly 9:16, smaller
        {1280, 720, {437, 0, 405, 720}},    // landscape: bars left and right
        {720, 1600, {0, 160, 720, 1280}},   // a tall phone: bars above and below
        {1000, 1000, {218, 0, 563, 1000}},  // square; 562.5 rounds up and still fits
        {1, 1, {0, 0, 1, 1}},               // tiny: never empty while there is a pixel
        {0, 720, {}},                       // minimised
        {-5, 720, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(Letterbox, StaysInsideForEverySize) {
    for (int w = 1; w < 300; w += 7)
        for (int h = 1; h < 300; h += 5) {
            const Viewport v = Letterbox(w, h);
            ASSERT_GE(v.x, 0);
            ASSERT_GE(v.y, 0);
            ASSERT_LE(v.x + v.width, w);
            ASSERT_LE(v.y + v.height, h);
            // One side fills the window; the other is within a pixel of 9:16.
            ASSERT_TRUE(v.width == w || v.height == h);
            ASSERT_NEAR(v.width * 16.0, v.height * 9.0, 16.0);
        }
}

TEST(Letterbox, OtherAspects) {
    EXPECT_EQ(Letterbox(1920, 1080, 16, 9), (Viewport{0, 0, 1920, 1080}));
    EXPECT_EQ(Letterbox(1000, 500, 1, 1), (Viewport{250, 0, 500, 500}));
    EXPECT_EQ(Letterbox(1000, 500, 0, 1), Viewport{});
}

}  // namespace
