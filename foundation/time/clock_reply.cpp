/*
 * Cuts the server's clock reply into its time and its rating levels by narrowing string views, so
 * the text is never copied. The time is read first and is required: without it the whole reply is
 * refused. The levels are optional, and an unusable list leaves the time standing.
 */
#include "foundation/time/clock_reply.h"

#include "foundation/remote/reply_fields.h"

namespace {

// The part at `index` of `text` split at `separator`; nullopt when there are fewer parts.
std::optional<std::string_view> Part(std::string_view text, char separator, std::size_t index) {
    // Each pass drops one leading part with its separator: for "a*b*c" and index 2 the view
    // shrinks to "b*c", then "c".
    for (std::size_t i = 0; i < index; ++i) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) return std::nullopt;
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(separator));
}

// Three numbers from the first three parts of `text` split at `separator`.
bool ReadThree(std::string_view text, char separator, int (&out)[3]) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto part = Part(text, separator, i);
        if (!part) return false;
        const auto number = reply_fields::ParseInt(*part);
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

std::optional<engine::DateTime> ReadServerTime(std::string_view field) {
    const auto date = Part(field, ' ', 0);
    const auto time = Part(field, ' ', 1);
    if (!date || !time) return std::nullopt;
    int ymd[3] = {};
    int hms[3] = {};
    if (!ReadThree(*date, '-', ymd) || !ReadThree(*time, ':', hms)) return std::nullopt;
    // Month 13 or 30 February also reads as numbers, so the calendar check comes before the
    // DateTime is built.
    if (!engine::DateTime::IsValid(ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2])) return std::nullopt;
    return engine::DateTime(ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2]);
}

std::optional<std::vector<int>> ReadRateLevels(std::string_view field) {
    std::vector<std::string_view> items;
    for (std::size_t i = 0;; ++i) {
        const auto item = Part(field, '#', i);
        if (!item) break;
        items.push_back(*item);
    }
    // The first item is no level, so "x" alone gives nullopt while "x#3#12" gives {3, 12}.
    if (items.size() < 2) return std::nullopt;
    std::vector<int> levels(items.size() - 1, 0);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const auto level = reply_fields::ParseInt(items[i]);
        if (!level) break;
        levels[i - 1] = *level;
    }
    return levels;
}

}  // namespace

std::optional<ClockReply> ParseClockReply(std::string_view body) {
    // Part 0 exists for any text, even one without a separator, so it is dereferenced unchecked.
    const auto serverTime = ReadServerTime(*Part(body, '*', 0));
    if (!serverTime) return std::nullopt;
    ClockReply reply{*serverTime, std::nullopt};
    if (const auto field = Part(body, '*', 2)) reply.rateLevels = ReadRateLevels(*field);
    return reply;
}
