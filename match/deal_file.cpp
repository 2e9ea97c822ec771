/*
 * Turns one line of deal text into card codes: LineOf cuts the line out, the braces bound the
 * list, commas split it and ReadCode parses each item strictly. Every fault returns the same empty
 * list, and only a bad item or too many codes is logged. The pieces are views into the caller's
 * text, which must stay alive during the call.
 */
#include "match/deal_file.h"

#include <charconv>
#include <cstddef>
#include <optional>

#include "engine/core/log.h"

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<int> ReadCode(std::string_view item) {
    item = TrimBlanks(item);
    // from_chars takes a minus sign but no plus, so "+18" loses its sign first.
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The end check refuses "12x", which from_chars alone would read as 12.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size()) return std::nullopt;
    return value;
}

// Line `line` (from 0) of the text split at line feeds.
std::optional<std::string_view> LineOf(std::string_view text, int line) {
    if (line < 0) return std::nullopt;
    std::size_t start = 0;
    for (int k = 0; k < line; ++k) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) return std::nullopt;
        start = feed + 1;
    }
    const std::size_t feed = text.find('\n', start);
    return text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
}

}  // namespace

std::vector<int> ReadDealLine(std::string_view text, int line) {
    const auto content = LineOf(text, line);
    if (!content) return {};
    const std::size_t open = content->find('{');
    if (open == std::string_view::npos) return {};
    const std::size_t close = content->find('}', open + 1);
    if (close == std::string_view::npos) return {};
    const std::string_view inner = content->substr(open + 1, close - open - 1);

    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t comma = inner.find(','); comma != std::string_view::npos;
         comma = inner.find(',', start)) {
        items.push_back(inner.substr(start, comma - start));
        start = comma + 1;
    }
    items.push_back(inner.substr(start));
    // "{666,5,18,}" splits into four items, the last one empty, and yields 5 and 18; "{666,5,}"
    // has only three and yields nothing.
    if (items.size() <= 3) return {};

    // The first item is the marker, the last the empty one after the final comma.
    std::vector<int> codes;
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        const auto code = ReadCode(items[i]);
        if (!code) {
            engine::log::Error("deal line {}: item {} is not a whole number; the level is shuffled", line, i);
            return {};
        }
        if (*code != 0) codes.push_back(*code);
    }
    // Zeros are already gone here, so only real codes count towards the limit of 249.
    if (codes.size() > static_cast<std::size_t>(kMaxDealCodes)) {
        engine::log::Error("deal line {}: more than {} codes; the level is shuffled", line, kMaxDealCodes);
        return {};
    }
    return codes;
}
