// Reading a level's XML and dealing it, without files: the pool and its repeats, the kind codes and their
// markers, the card codes, the scale codes, the per-level defaults and the lucky stock cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "match/level_deal.h"
#include "match/level_file.h"
#include "tests/match/level_xml.h"

namespace {

// Tests the two steps behind a deal without touching files: ParseLevelXml turns text into a
// LevelFile, and DealLevel turns that, a level number, a list of codes and a random source into
// two piles. The helpers Parse and Deal wrap these steps and report a failure with its error text.
// With an empty list the pool is shuffled; with a list the codes are laid out in order. The level
// number goes into both steps, since it bears on the parsed defaults and on the lucky cards.
LevelFile Parse(const LevelXml& xml, int level, int version = 6) {
    LevelFileResult result = ParseLevelXml(xml.Text(), level, version);
    EXPECT_TRUE(result.file.has_value()) << result.error;
    return result.file.value_or(LevelFile{});
}

// ASSERT macros need a void function, so a failed deal is reported by EXPECT and the test goes on
// with an empty LevelDeal. The fixed default seed makes a shuffle repeat from run to run.
LevelDeal Deal(const LevelFile& file, int level, const std::vector<int>& list = {}, std::uint64_t seed = 7) {
    engine::Random random(seed);
    LevelDealResult result = DealLevel(file, level, list, random);
    EXPECT_TRUE(result.deal.has_value()) << result.error;
    return result.deal.value_or(LevelDeal{});
}

// Counts both piles by card code, so a king of hearts adds to 13 + 13 * 1 = 26. Lucky cards have
// number -1 and are passed over.
std::map<int, int> CodeCounts(const LevelDeal& deal) {
    std::map<int, int> counts;
    for (const auto* pile : {&deal.talbleCardList, &deal.handCardList})
        for (const CardModel& card : *pile)
            if (card.number > 0) ++counts[card.number + 13 * static_cast<int>(card.cardKind)];
    return counts;
}

TEST(LevelDeal, PoolRepeatsFillTheTableAndThreeMoreWhenNoTotalIsGiven) {
    // 30 ranked rows, 2 suits x 4 ranks, PreData 0, level 50: (30 + 3) div 8 + 1 = 5 copies, 40 cards.
    LevelXml xml;
    xml.kindCodes.assign(30, 1);
    const LevelDeal deal = Deal(Parse(xml, 50), 50);
    EXPECT_EQ(deal.totalCardsNum, 40);
    EXPECT_EQ(deal.talbleCardList.size(), 30u);
    EXPECT_EQ(deal.handCardList.size(), 10u);
    const std::map<int, int> counts = CodeCounts(deal);
    // A code could be absent only if its five copies all fell into the stock and all turned lucky;
    // the fixed seed keeps the result the same on each run.
    EXPECT_EQ(counts.size(), 8u);
    // Lucky conversions (level 50) may take a stock card's rank; no code is dealt more than 5 times.
    for (const auto& [code, count] : counts)
        EXPECT_LE(count, 5) << code;
}

TEST(LevelDeal, AGivenTotalTakesTheFirstCodesOfEnoughCopies) {
    // PreData 50 with a pool of 8: 7 copies, the first 50 codes: 1, 14, 2, 15 seven times, the rest six.
    LevelXml xml;
    xml.kindCodes.assign(30, 1);
    xml.preData = "50";
    // Level 5 is too low for lucky cards, so exact counts can be expected. Six whole copies of the
    // pool make 48 cards, and the last two places go to its first codes, 1 and 14.
    const LevelDeal deal = Deal(Parse(xml, 5), 5);
    EXPECT_EQ(deal.totalCardsNum, 50);
    EXPECT_EQ(deal.handCardList.size(), 20u);
    const std::map<int, int> counts = CodeCounts(deal);
    EXPECT_EQ(counts,
              (std::map<int, int>{{1, 7}, {14, 7}, {2, 6}, {15, 6}, {3, 6}, {16, 6}, {4, 6}, {17, 6}}));
}

TEST(LevelDeal, PoolTakesRanksOuterAndSuitsInFlagOrder) {
    LevelXml xml;
    // Entries 0 to 3: club, spade, heart, diamond. Club and diamond; ranks 2 and king.
    xml.genData = "1,0,0,1,0,1,0,0,0,0,0,0,0,0,0,0,1,1";
    const LevelDeal deal = Deal(Parse(xml, 1), 1);
    // The flags run club, spade, heart, diamond, but codes count suits as spade, heart, club,
    // diamond. Rank 2 comes first, as 2 + 13 * 2 = 28 and 2 + 13 * 3 = 41, then the king as 39 and
    // 52.
    EXPECT_EQ(deal.onePairPoker, (std::vector<int>{28, 41, 39, 52}));
}

TEST(LevelDeal, SameSeedSameShuffle) {
    LevelXml xml;
    xml.kindCodes.assign(20, 1);
    const LevelFile file = Parse(xml, 3);
    const auto order = [](const LevelDeal& deal) {
        std::vector<int> numbers;
        for (const CardModel& card : deal.talbleCardList)
            numbers.push_back(card.number * 10 + static_cast<int>(card.cardKind));
        return numbers;
    };
    EXPECT_EQ(order(Deal(file, 3, {}, 99)), order(Deal(file, 3, {}, 99)));
    EXPECT_NE(order(Deal(file, 3, {}, 99)), order(Deal(file, 3, {}, 100)));
}

// What a row's kind code must lead to: the one marker it sets, or none when marker is empty, and
// whether the row takes a code from the deal list.
struct KindCase {
    int kindCode;
    std::optional<CardTop> marker;
    bool ranked;
};

class KindCodes : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindCodes, SetTheirMarkerAndTakeARankOrNot) {
    const KindCase c = GetParam();
    LevelXml xml;
    // The plain second row shows whether the first one used up a code: it gets 1 when the first
    // row took 13, and 13 itself when it did not.
    xml.kindCodes = {c.kindCode, 1};
    const LevelFile file = Parse(xml, 1);
    EXPECT_EQ(RankedTableRowCount(file), c.ranked ? 2 : 1);
    const LevelDeal deal = Deal(file, 1, {13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const CardModel& card = deal.talbleCardList.at(0);
    const auto set = std::count(card.isTopsValid.begin(), card.isTopsValid.end(), true);
    EXPECT_EQ(set, c.marker ? 1 : 0);
    if (c.marker) {
        EXPECT_TRUE(card.HasTop(*c.marker));
    }
    EXPECT_EQ(card.number, c.ranked ? 13 : -1);
    EXPECT_EQ(card.cardKind, c.ranked ? CardKind::spade : CardKind::invalid);
    // The next row takes the next code either way.
    EXPECT_EQ(deal.talbleCardList.at(1).number, c.ranked ? 1 : 13);
}

// Codes 3 and 6 to 9 set a marker yet take no rank, and 0 has neither. 19 and -4 lie outside the
// run of 0 to 18 and are dealt like the plain kind 1.
INSTANTIATE_TEST_SUITE_P(
    Level, KindCodes,
    ::testing::Values(KindCase{0, std::nullopt, false}, KindCase{1, std::nullopt, true},
                      KindCase{2, CardTop::UpperTriangle, true}, KindCase{3, CardTop::LowerTriangle, false},
                      KindCase{4, CardTop::RemoveLetter, true}, KindCase{5, CardTop::Letter, true},
                      KindCase{6, CardTop::Spade, false}, KindCase{7, CardTop::Heart, false},
                      KindCase{8, CardTop::Club, false}, KindCase{9, CardTop::Diamond, false},
                      KindCase{10, std::nullopt, true}, KindCase{11, CardTop::RemoveLetterRed, true},
                      KindCase{12, CardTop::LetterRed, true}, KindCase{13, CardTop::Bandage, true},
                      KindCase{14, CardTop::MossGreen, true}, KindCase{15, CardTop::VineGreen, true},
                      KindCase{16, CardTop::MossRed, true}, KindCase{17, CardTop::VineRed, true},
                      KindCase{18, CardTop::Leaves, true}, KindCase{19, std::nullopt, true},
                      KindCase{-4, std::nullopt, true}),
    [](const ::testing::TestParamInfo<KindCase>& info) {
        const int code = info.param.kindCode;
        return (code < 0 ? "Minus" : "Code") + std::to_string(code < 0 ? -code : code);
    });

TEST(LevelDeal, CardCodesDecodeToRankAndSuit) {
    // The cases lie at the suit borders. Code 14 gives (14 - 1) div 13 = 1, heart, with remainder
    // 0 and so rank 1; 52 gives 3, diamond, with remainder 12 and so rank 13.
    const std::vector<std::pair<int, std::pair<int, CardKind>>> cases = {
        {1, {1, CardKind::spade}}, {13, {13, CardKind::spade}},   {14, {1, CardKind::heart}},
        {27, {1, CardKind::club}}, {52, {13, CardKind::diamond}}, {53, {1, CardKind::joker}}};
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(CardNumberOfCode(code), expected.first) << code;
        EXPECT_EQ(CardKindOfCode(code), expected.second) << code;
    }
}

TEST(LevelFile, ScaleCodes) {
    // Codes 3 and 6 take off 0.05 a step, so 3 gives 1 - 0.15 = 0.85. The codes 7, 8, 10 and -2
    // leave full size, and 95 is read as hundredths.
    const std::vector<std::pair<int, float>> cases = {{0, 1.0f}, {3, 0.85f}, {6, 0.7f},  {7, 1.0f},
                                                      {8, 1.0f}, {10, 1.0f}, {-2, 1.0f}, {95, 0.95f}};
    for (const auto& [code, scale] : cases)
        EXPECT_FLOAT_EQ(LevelScaleFromCode(code), scale) << code;
    LevelXml xml;
    xml.scaleCode = 95;
    const LevelDeal deal = Deal(Parse(xml, 1), 1);
    EXPECT_FLOAT_EQ(deal.levelScale, 0.95f);
    EXPECT_FLOAT_EQ(deal.talbleCardList.at(0).scale, 0.95f);
    EXPECT_FLOAT_EQ(deal.handCardList.at(0).scale, 0.95f);
}

TEST(LevelFile, OptionalElementsDefaultByLevelAndStoredVersion) {
    LevelXml xml;
    const LevelFile early = Parse(xml, 100, 5);
    EXPECT_EQ(early.pandaBoosterAddAmount, (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(early.pandaBoosterValids, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(early.guidSteps, 0);
    EXPECT_EQ(early.leavesLayer, 0);
    const LevelFile late = Parse(xml, 101, 6);
    EXPECT_EQ(late.pandaBoosterAddAmount, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(late.pandaBoosterValids, (std::vector<int>{0, 0, 0, 0}));

    xml.extra =
        "<PandaBoosterHeart> 5 </PandaBoosterHeart><PandaBooster>1,0,1,</PandaBooster>"
        "<LeavesLayer>-3</LeavesLayer>";
    const LevelFile given = Parse(xml, 101, 6);
    // The heart element replaces slot 1 alone and its spaces are ignored; the other slots keep the
    // default 2. The list keeps the length it was given, with no fourth entry for the final comma,
    // and a negative LeavesLayer becomes 0.
    EXPECT_EQ(given.pandaBoosterAddAmount, (std::array<int, 4>{2, 5, 2, 2}));
    EXPECT_EQ(given.pandaBoosterValids, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(given.leavesLayer, 0);
}

TEST(LevelFile, RowsIgnoreATrailingPartialRowAndAFinalComma) {
    LevelXml xml;
    // Header, one card, trailer, then 3 items of a row that never completes.
    xml.levelData = " 0,0,0,0,0,0,0,\n 1,0,0,741,360,0,0,\n 0,0,0,0,0,0,0,\n 5,5,5,";
    const LevelFile file = Parse(xml, 1);
    // A row is 7 items, so 24 items make 3 rows and the last 3 are dropped. Header and trailer are
    // not table rows, which leaves 1.
    EXPECT_EQ(file.levelCards.size(), 3u);
    EXPECT_EQ(file.TableRowCount(), 1u);
}

TEST(LevelFile, EntitiesOutsideTheFileAreNotRead) {
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<Root><LevelData>&e;</LevelData><StageData>0</StageData><GenData>0</GenData><PreData>0</PreData></"
        "Root>";
    const LevelFileResult result = ParseLevelXml(xml, 1, 6);
    EXPECT_FALSE(result.file.has_value());
}

TEST(LevelDeal, StockCardsTurnLuckyOnlyAboveLevelSeven) {
    LevelXml xml;
    xml.kindCodes = {1};
    // The single ranked row takes the first code, leaving 119 plain cards and the 54 in the stock.
    // A given list is not shuffled, so the 54 stays last and can be checked there in each deal.
    std::vector<int> list(120, 1);
    list.push_back(54);
    const LevelFile file = Parse(xml, 8);
    const auto luckyCount = [&](int level) {
        int lucky = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const LevelDeal deal = Deal(file, level, list, seed);
            EXPECT_EQ(deal.handCardList.back().cardType, CardTypeCV::LuckyRed);
            for (const CardModel& card : deal.handCardList) {
                if (card.cardType != CardTypeCV::LuckyRed && card.cardType != CardTypeCV::LuckyBlack)
                    continue;
                EXPECT_EQ(card.number, -1);
                EXPECT_EQ(card.cardKind, CardKind::invalid);
                ++lucky;
            }
        }
        return lucky - 20;  // less the dealt lucky red of each deal
    };
    EXPECT_EQ(luckyCount(7), 0);
    // 20 deals of 120 stock cards at 1 in 200: about 12 conversions.
    EXPECT_GT(luckyCount(8), 0);
}

}  // namespace
