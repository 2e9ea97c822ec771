/*
 * Checks the text helpers that trim blanks, parse whole numbers and split text. The trim and
 * number tests walk tables of text and expected result and print the text in quotes on a failure,
 * so blanks at its ends can be seen. The parsers report bad input with an empty optional rather
 * than a default number, and the tables put the last value that fits next to the first that does
 * not.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(Strings, TrimTakesBlanksOffBothEndsOnly) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"  12 ", "12"},
        {"\r\na b\t", "a b"},
        {"x", "x"},
        {"\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"},  // a UTF-8 no-break space is not ASCII white space
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimBlanks(c.text), c.expected) << '"' << c.text << '"';
    // The text begins with \v and ends with \f, neither of which is in the set given, so trimming
    // stops at once and the inner spaces stay too.
    EXPECT_EQ(TrimBlanks("\v 5 \f", " \t\r\n"), "\v 5 \f") << "only the blanks asked for";
    EXPECT_TRUE(IsAsciiBlank('\f'));
    EXPECT_FALSE(IsAsciiBlank('\0'));
    EXPECT_FALSE(IsAsciiBlank('_'));
}

TEST(Strings, StrictIntegersAreWholeAndInRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
        // The default takes both signs; the last rows of the table switch them off one by one and
        // then together.
        IntSyntax syntax = {};
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"５", std::nullopt},  // a full-width digit
        {"+7", std::nullopt, {.plus = false}},
        {"-7", std::nullopt, {.minus = false}},
        {"7", 7, {.plus = false, .minus = false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStrictInt(c.text, c.syntax), c.expected) << '"' << c.text << '"';
}

TEST(Strings, StrictSixtyFourBitIntegersTakeTheSameSyntaxOverTheirWholeRange) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
        IntSyntax syntax = {};
    };
    const Case cases[] = {
        {"2147483648", 2147483648LL},
        {"638000000000000000", 638000000000000000LL},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"+12", 12},
        {"0", 0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"+12", std::nullopt, {.plus = false}},
        {"-12", std::nullopt, {.minus = false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStrictInt64(c.text, c.syntax), c.expected) << '"' << c.text << '"';
}

// n separators give n + 1 pieces, so an empty text gives one empty piece and not an empty list.
TEST(Strings, SplitKeepsEveryPieceEmptyOnesIncluded) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(Split("", ','), Pieces{""});
    EXPECT_EQ(Split("7", ','), Pieces{"7"});
    EXPECT_EQ(Split("1,2,,3", ','), (Pieces{"1", "2", "", "3"}));
    EXPECT_EQ(Split(",", ','), (Pieces{"", ""}));
    EXPECT_EQ(Split("a|b,c", '|'), (Pieces{"a", "b,c"}));
    const std::string_view text = "x;y";
    // The pieces are views, so the text must outlive them: "y" starts two characters in, after
    // "x;".
    EXPECT_EQ(Split(text, ';')[1].data(), text.data() + 2) << "pieces point into the text";
}

}  // namespace
