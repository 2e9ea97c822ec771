#pragma once
// Where a text's grapheme clusters begin and where its lines may break, by Unicode's own rules as ICU's
// break iterators know them (clusters: UAX #29; lines: UAX #14 with the Japanese and Chinese line-start
// and line-end rules, so closing punctuation and small kana never start a line and opening brackets never
// end one).
#include <span>
#include <vector>

namespace engine::text {

struct TextBreaks {
    // One flag per code point: a new cluster starts at it (the first always does).
    std::vector<bool> clusterStart;
    // One flag per code point: a line may start at it (never at the first).
    std::vector<bool> lineBreakBefore;
};

// Code points that are not Unicode scalar values count as U+FFFD.
TextBreaks FindBreaks(std::span<const char32_t> text);

}  // namespace engine::text
