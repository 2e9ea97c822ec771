#pragma once
// Small helpers for the game's text formats (level files, XML values, the server's and the host's
// replies): blanks, trimming and strict integers, in one place instead of a copy in every parser.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// ASCII white space as the C locale knows it: space, tab, line feed, carriage return, vertical tab and
// form feed. Never a byte of a UTF-8 sequence.
inline constexpr std::string_view kAsciiBlanks = " \t\n\r\v\f";

bool IsAsciiBlank(char c);

// `text` without the characters of `blanks` at either end.
std::string_view TrimBlanks(std::string_view text, std::string_view blanks = kAsciiBlanks);

// The pieces of `text` between its `separator`s, empty ones included: n separators give n + 1 pieces ("" is
// one empty piece). Each piece points into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

struct IntSyntax {
    bool plus = true;   // a leading '+' is allowed
    bool minus = true;  // a leading '-' is allowed
};

// The whole of `text` as an int: at most one sign (as `syntax` allows), then decimal digits only, in
// range. Nothing around it is trimmed; "", "+", "1.5", "1e3", " 7", "+-5" and "2147483648" are refused.
std::optional<int> ParseStrictInt(std::string_view text, IntSyntax syntax = {});
// The same for a 64-bit integer (stored times in ticks).
std::optional<std::int64_t> ParseStrictInt64(std::string_view text, IntSyntax syntax = {});

}  // namespace engine
