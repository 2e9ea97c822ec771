#pragma once
// The server's clock reply: fields separated by "*". Field 0 is the server's date and time
// ("2026-12-27 12:00:00": year, month and day separated by "-", a blank, hour, minute and second by ":");
// field 2 a "#" list whose first item is ignored and whose further items are the levels after which the
// rating prompt may show. Fields 1 and 3, and anything after field 3, are not used.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

struct ClockReply {
    engine::DateTime serverTime;
    // The rating levels when field 2 names at least one; an item that is not a number ends the list
    // there and leaves that and every later place 0.
    std::optional<std::vector<int>> rateLevels;
};

// Nullopt when field 0 does not hold six numbers forming a calendar date and time.
std::optional<ClockReply> ParseClockReply(std::string_view body);
