/*
 * Cuts and checks text without copying it: trimming and splitting hand back views into the
 * caller's buffer, which must outlive them. The integer parsers check the sign and the first digit
 * themselves, leave the rest to std::from_chars, and accept a result only if it consumed the text
 * to its end.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cstdint>

namespace engine {

bool IsAsciiBlank(char c) {
    return kAsciiBlanks.find(c) != std::string_view::npos && c != '\0';
}

std::string_view TrimBlanks(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " ab " first is 1 and the last non-blank is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        // With no separator left, the piece just pushed was the whole rest, so "a," ends with an
        // empty piece.
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::optional<int> ParseStrictInt(std::string_view text, IntSyntax syntax) {
    bool negative = false;
    if (!text.empty() && ((text.front() == '+' && syntax.plus) || (text.front() == '-' && syntax.minus))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a '-' of its own: only digits may follow the one sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Wider than int, because the digits of -2147483648 exceed the largest int until the sign is
    // applied.
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // In "1.5" from_chars stops at the dot without an error, so the end must be checked too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::int64_t> ParseStrictInt64(std::string_view text, IntSyntax syntax) {
    // from_chars reads the '-' itself (so the lowest value stays in range); a '+' is skipped.
    std::string_view digits = text;
    if (!text.empty() && ((text.front() == '+' && syntax.plus) || (text.front() == '-' && syntax.minus))) {
        digits.remove_prefix(1);
        if (text.front() == '+') text.remove_prefix(1);
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
