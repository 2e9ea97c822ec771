#pragma once
// Preference keys made of a word and an index in plain decimal, joined without separator ("Tool3",
// "LevelStarCV12"), and the integer arithmetic the stored counters use.
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

inline std::string PrefKey(std::string_view word, int index) {
    return fmt::format("{}{}", word, index);
}
// "Stage12Star", "CollectStar12Star0", "2Animal0Hungry".
inline std::string PrefKey(std::string_view word, int index, std::string_view tail) {
    return fmt::format("{}{}{}", word, index, tail);
}
inline std::string PrefKey(std::string_view word, int first, std::string_view middle, int second) {
    return fmt::format("{}{}{}{}", word, first, middle, second);
}

// A 64-bit value as the 32-bit one the store keeps, held at the ends of the range.
inline int ClampToInt(std::int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// Stored counters stop at the ends of the 32-bit range rather than overflowing.
inline int SaturatingSum(int a, int b) {
    return ClampToInt(static_cast<std::int64_t>(a) + b);
}
