// The game's two draw rules and repeatable seeding.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <set>
#include <vector>

using namespace engine;

// Draws many values from seeded generators and checks them against the bounds: whole numbers
// exclude the upper end, real numbers may reach either. The fixed seeds make a failure repeatable.
TEST(Random, AWholeNumberDrawNeverReturnsTheUpperEnd) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 2}, {0, 1}, {-3, 3}, {5, 9}, {-10, -7}, {0, 100}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.a << ".." << tc.b);
        Random r(42);
        std::set<int> seen;
        // In the widest range, of 100 values, the chance that a given value is missed in 5000
        // draws is 0.99 to the power 5000, practically zero.
        for (int i = 0; i < 5000; ++i) {
            int v = r.Range(tc.a, tc.b);
            ASSERT_GE(v, tc.a);
            ASSERT_LT(v, tc.b);
            seen.insert(v);
        }
        // Every value of a small range comes up: the lower end included, the upper end never.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(tc.b - tc.a));
    }
}

TEST(Random, AWholeNumberDrawOverAnEmptyRangeReturnsTheLowerEnd) {
    Random r(1);
    // Equal and reversed ends both count as empty. In the last pair, b - a would overflow an int.
    const std::pair<int, int> cases[] = {{3, 3}, {5, 2}, {0, -1}, {INT32_MAX, INT32_MIN}};
    for (auto [a, b] : cases)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(r.Range(a, b), a);
}

TEST(Random, AWholeNumberDrawCoversExtremeRanges) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        // The width is 2^32 - 1, too large for an int. The lower bound needs no check, as no int
        // lies below it.
        int v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, ARealDrawStaysWithinBothEnds) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {
        {0, 1},       {0.1f, 0.7f}, {-1, 1},          {3.3f, 3.3f}, {1e-7f, 2e-7f},
        {-5, -4.99f}, {100, 1e6f},  {0.3f, 0.30001f}, {2, -2},      {-FLT_MAX / 4, FLT_MAX / 4}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.a << ".." << tc.b);
        Random r(123);
        // Real draws accept their ends in either order, as in the case 2 to -2, so the bounds are
        // sorted first.
        const float lo = std::min(tc.a, tc.b), hi = std::max(tc.a, tc.b);
        for (int i = 0; i < 20000; ++i) {
            float v = r.Range(tc.a, tc.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    Random r(5);
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, ARealDrawSpreadsOverTheRange) {
    Random r(9);
    int low = 0, high = 0;
    for (int i = 0; i < 10000; ++i)
        (r.Range(0.0f, 1.0f) < 0.5f ? low : high)++;
    // About 5000 draws are expected on each side with a standard deviation of 50, so the limit
    // lies ten deviations away.
    EXPECT_GT(low, 4500);
    EXPECT_GT(high, 4500);
}

TEST(Random, SeedingIsRepeatable) {
    // Alternates whole and real draws, so the repeated sequence covers both kinds together.
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random a(2024), b(2024), c(2025);
    auto da = draws(a);
    EXPECT_EQ(da, draws(b));
    EXPECT_NE(da, draws(c));
    a.Seed(2024);
    EXPECT_EQ(draws(a), da);
    Random::Global().Seed(2024);
    EXPECT_EQ(draws(Random::Global()), da);
}
