#pragma once
// The decimal digits of a whole number, most significant first, as the digit displays show them.
#include <string>
#include <vector>

inline std::vector<int> DecimalDigits(int value) {
    std::vector<int> digits;
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') digits.push_back(c - '0');
    return digits;
}
