#include "foundation/time/clock_reply.h"

#include <gtest/gtest.h>

namespace {

struct TimeCase {
    const char* body;
    bool readable;
};

}  // namespace

TEST(ClockReply, ReadsTheServerTimeOnlyFromSixValidNumbers) {
    const TimeCase cases[] = {
        {"2026-12-27 12:00:00*a#b*0#5*x", true},
        {" +2026 - 12 -27  12: 0:  0 ", false},  // the blank splits the date from the time first
        {"2026-12-27 12:00:00", true},
        {"2026-12-27 12:00:00 UTC*", true},
        {"2026-12-27-99 12:00:00:17", true},   // parts after the third are ignored
        {"2026-\t12\t-27 +12:05:\t07", true},  // tabs around numbers and a sign are fine
        {"2026-02-29 12:00:00", false},
        {"2024-02-29 23:59:59", true},
        {"2026-12-27 24:00:00", false},
        {"2026-13-01 00:00:00", false},
        {"0-01-01 00:00:00", false},
        {"2026-12-27", false},
        {"2026-12 12:00:00", false},
        {"2026-12-27 12:00", false},
        {"2026-12-27 12:00:0x", false},
        {"99999999999-12-27 12:00:00", false},
        {"", false},
        {"garbage", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseClockReply(c.body).has_value(), c.readable) << c.body;
    EXPECT_EQ(ParseClockReply("2026-\t12\t-27 +12:05:\t07")->serverTime,
              engine::DateTime(2026, 12, 27, 12, 5, 7));
}

TEST(ClockReply, RatingLevelsAreTheItemsAfterTheFirst) {
    const auto read = [](const char* body) { return ParseClockReply(body)->rateLevels; };
    EXPECT_EQ(read("2026-12-27 12:00:00*x*7#5#9*y"), (std::vector<int>{5, 9}));
    EXPECT_EQ(read("2026-12-27 12:00:00*x*7*y"), std::nullopt);
    EXPECT_EQ(read("2026-12-27 12:00:00*x"), std::nullopt);
    // An item that is not a number ends the list; its place and the later ones stay 0.
    EXPECT_EQ(read("2026-12-27 12:00:00*x*7#4#z#9*y"), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(read("2026-12-27 12:00:00*x*# 6 #-2"), (std::vector<int>{6, -2}));
}
