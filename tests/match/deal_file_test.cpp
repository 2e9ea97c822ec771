// The deal file's lines: which line a play reads and what makes a line a deal list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "match/deal_file.h"

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Lines count from 0, and empty codes mean that the line is refused.
struct DealLineCase {
    const char* name;
    std::string text;
    int line;
    std::vector<int> codes;
};

class DealLines : public ::testing::TestWithParam<DealLineCase> {};

TEST_P(DealLines, GiveTheirCodes) {
    const DealLineCase& c = GetParam();
    EXPECT_EQ(ReadDealLine(c.text, c.line), c.codes);
}

// The first item and whatever follows the last comma are not codes: "{666, 4, 5, 6}" gives 4 and
// 5. At least four items are needed, so "{666, 4, }" gives nothing. Zeros are left out, but an
// item that is blank, not a number or too large for an int refuses the whole line, not just that
// item.
INSTANTIATE_TEST_SUITE_P(
    File, DealLines,
    ::testing::Values(DealLineCase{"AsDumped", "{666,\t5, 18, 31, },", 0, {5, 18, 31}},
                      DealLineCase{"BlanksAndTabs", "{ 666 ,\t 5\t,  18 , 31 ,}", 0, {5, 18, 31}},
                      DealLineCase{"ZerosDropped", "{666, 0, 5, 0, 18, },", 0, {5, 18}},
                      DealLineCase{"SecondLine", "{666, 1, 2, },\n{666, 7, 8, 9, },\n", 1, {7, 8, 9}},
                      DealLineCase{
                          "CarriageReturnAfterBrace", "{666, 1, 2, },\r\n{666, 7, 8, },\r\n", 1, {7, 8}},
                      DealLineCase{"TextAroundTheBraces", "x{666, 4, 5, }y}", 0, {4, 5}},
                      DealLineCase{"LastItemIsNotACode", "{666, 4, 5, 6}", 0, {4, 5}},
                      DealLineCase{"ThreeItems", "{666, 4, }", 0, {}},
                      DealLineCase{"NoOpeningBrace", "666, 4, 5, 6, },", 0, {}},
                      DealLineCase{"NoClosingBrace", "{666, 4, 5, 6,", 0, {}},
                      DealLineCase{"ClosingBraceFirst", "}{666, 4, 5, 6,", 0, {}},
                      DealLineCase{"NoSuchLine", "{666, 4, 5, 6, },", 1, {}},
                      DealLineCase{"NegativeLine", "{666, 4, 5, 6, },", -1, {}},
                      DealLineCase{"EmptyText", "", 0, {}},
                      DealLineCase{"EmptyItem", "{666, 4, , 6, },", 0, {}},
                      DealLineCase{"Word", "{666, 4, five, 6, },", 0, {}},
                      DealLineCase{"OutOfIntRange", "{666, 4, 99999999999, 6, },", 0, {}}),
    [](const ::testing::TestParamInfo<DealLineCase>& info) { return std::string(info.param.name); });

TEST(DealFile, ALineLongerThanAnyLevelIsRefusedAndLogged) {
    std::string text = "{666, ";
    // Writes one code more than the limit, the smallest line that must be refused.
    for (int i = 0; i < kMaxDealCodes + 1; ++i)
        text += "1, ";
    text += "},";
    engine::log::Capture log;
    EXPECT_TRUE(ReadDealLine(text, 0).empty());
    EXPECT_TRUE(log.Contains("more than"));
    // Cuts the first "1, ", three characters after the six of "{666, ". Exactly kMaxDealCodes
    // codes remain, and the limit itself is allowed.
    text.replace(6, 3, "");
    EXPECT_EQ(ReadDealLine(text, 0).size(), static_cast<std::size_t>(kMaxDealCodes));
}

}  // namespace
