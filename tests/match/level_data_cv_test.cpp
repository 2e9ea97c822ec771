// The match level of a play read from its packed files: the committed fixture dealt by each line of its
// deal file, and every level that cannot be read or dealt refused, logged and left without data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/data/level_data_manager_cv.h"
#include "match/level_data_cv.h"
#include "tests/match/level_xml.h"
#include "tests/match/packed_levels.h"

namespace {

// Checks that a packed level, asked for by its number, ends up as a table pile and a stock pile in
// the one LevelDataCV instance, or as nothing at all. A test packs XML and deal text into its own
// resource folder, calls GenarateLevelData and reads both piles back, mostly as the codes that
// CodesOf makes. The plays counted for the level pick the deal line; without a usable line the
// level's pool is shuffled instead. The instance outlives a test, so SetUp must clear it first,
// and a log capture must exist before the call whose message it checks.
std::vector<int> CodesOf(const std::vector<CardModel>& cards) {
    std::vector<int> codes;
    for (const CardModel& card : cards) {
        if (card.cardType == CardTypeCV::joker)
            codes.push_back(53);
        else if (card.cardType == CardTypeCV::LuckyRed)
            codes.push_back(54);
        else if (card.cardType == CardTypeCV::LuckyBlack)
            codes.push_back(55);
        else if (card.number > 0)
            codes.push_back(card.number + 13 * static_cast<int>(card.cardKind));
    }
    return codes;
}

// Adds level 1 to the empty folder of PackedLevels. The base SetUp has to run first, because it
// creates the folder below which PackLevel and PackDeal write.
class LevelFixture : public PackedLevels {
  protected:
    void SetUp() override {
        PackedLevels::SetUp();
        PackLevel(1, ReadFixture("level001.xml"));
        PackDeal(1, ReadFixture("level1.txt"));
    }
    LevelDataCV& data = LevelDataCV::Instance();
};

// Only ranked rows use up a code, in row order: rows 0, 2, 5 and 6 take 13, 14, 52 and 53, while
// rows 1, 3 and 4 keep number -1. What the table leaves over becomes the stock.
TEST_F(LevelFixture, FirstPlayDealsLineZeroOntoTheRankedRowsAndTheStock) {
    ASSERT_TRUE(data.GenarateLevelData(1));
    const std::vector<CardModel>& table = data.talbleCardList;
    ASSERT_EQ(table.size(), 7u);

    // Row 0: kind 1, code 13, the king of spades, face down at (300 - 360, 741 - 741).
    EXPECT_EQ(table[0].number, 13);
    EXPECT_EQ(table[0].cardKind, CardKind::spade);
    EXPECT_EQ(table[0].location, CardLocation::Table);
    EXPECT_FALSE(table[0].isFaceUp);
    EXPECT_EQ(table[0].pos, engine::Vec2(-60, 0));
    EXPECT_FLOAT_EQ(table[0].scale, 1.0f);
    EXPECT_EQ(table[0].leavesLayer, 2);
    // Row 1: a blank takes no code.
    EXPECT_EQ(table[1].number, -1);
    EXPECT_EQ(table[1].cardKind, CardKind::invalid);
    // Row 2: the upper triangle half takes code 14, the ace of hearts; the lower half none.
    EXPECT_TRUE(table[2].HasTop(CardTop::UpperTriangle));
    EXPECT_EQ(table[2].number, 1);
    EXPECT_EQ(table[2].cardKind, CardKind::heart);
    EXPECT_TRUE(table[3].HasTop(CardTop::LowerTriangle));
    EXPECT_EQ(table[3].number, -1);
    // Row 4: a spade symbol, no rank.
    EXPECT_TRUE(table[4].HasTop(CardTop::Spade));
    EXPECT_EQ(table[4].number, -1);
    // Row 5: bandaged king of diamonds (52), turned 15 degrees.
    EXPECT_TRUE(table[5].HasTop(CardTop::Bandage));
    EXPECT_EQ(table[5].number, 13);
    EXPECT_EQ(table[5].cardKind, CardKind::diamond);
    EXPECT_FLOAT_EQ(table[5].angle, 15.0f);
    // Row 6: code 53 on the table is a joker of rank 1.
    EXPECT_EQ(table[6].cardType, CardTypeCV::joker);
    EXPECT_EQ(table[6].number, 1);
    EXPECT_EQ(table[6].cardKind, CardKind::joker);
    EXPECT_TRUE(table[6].HasTop(CardTop::Leaves));

    // The zero of the line is dropped; the rest is the stock, top first, 54 and 55 lucky.
    EXPECT_EQ(CodesOf(data.handCardList), (std::vector<int>{1, 2, 3, 54, 55, 26, 27}));
    for (const CardModel& card : data.handCardList) {
        EXPECT_EQ(card.location, CardLocation::Left);
        EXPECT_FLOAT_EQ(card.angle, 0.0f);
    }
    // Item 3 of the stock is code 54. A lucky card has a type but neither rank nor suit, which is
    // why CodesOf looks at the type before the number.
    EXPECT_EQ(data.handCardList[3].number, -1);
    EXPECT_EQ(data.handCardList[3].cardKind, CardKind::invalid);
    EXPECT_EQ(data.handCardList[4].cardType, CardTypeCV::LuckyBlack);

    EXPECT_EQ(data.guidSteps, 3);
    EXPECT_EQ(data.GetLevelToTalTurnCount(1), 2);
    EXPECT_EQ(data.GetLevelTargetScore(1, 0), 100);
    EXPECT_EQ(data.GetLevelTargetScore(1, 2), 300);
    EXPECT_EQ(data.GetLevelTargetScore(1, 3), 0);
}

// The line read is the one numbered by the plays counted so far. Dealing alone does not move that
// count, so the test raises it by hand between deals.
TEST_F(LevelFixture, EachPlayReadsItsOwnLineAndShufflesWithoutOne) {
    LevelDataManagerCV& progress = LevelDataManagerCV::Instance();
    const std::vector<int> pool = {1, 14, 2, 15, 3, 16, 4, 17};
    // Table first, then stock, the order in which a deal list is used up, so a list dealt as it
    // stands reads back unchanged.
    const auto dealtCodes = [&] {
        std::vector<int> codes = CodesOf(data.talbleCardList);
        const std::vector<int> stock = CodesOf(data.handCardList);
        codes.insert(codes.end(), stock.begin(), stock.end());
        return codes;
    };
    // A shuffle has no order to name, so both sides are sorted: the deal passes when it holds each
    // of the 8 codes exactly once. This works at level 1 because stock cards turn lucky only above
    // level 7, and a lucky card would take the place of a pool code.
    const auto isPoolShuffle = [&] {
        std::vector<int> codes = dealtCodes();
        std::vector<int> sorted = pool;
        std::sort(codes.begin(), codes.end());
        std::sort(sorted.begin(), sorted.end());
        return codes == sorted;
    };

    ASSERT_TRUE(data.GenarateLevelData(1));
    EXPECT_EQ(dealtCodes(), (std::vector<int>{13, 14, 52, 53, 1, 2, 3, 54, 55, 26, 27}));

    // Line 1 holds exactly 10 codes: no deal list, the pool of 8 is shuffled (PreData 0: one copy).
    progress.AddOneLevelPlayTimes(1);
    ASSERT_TRUE(data.GenarateLevelData(1));
    EXPECT_TRUE(isPoolShuffle());
    // Four ranked rows and a pool of 8 give (4 + 3) div 8 + 1 = 1 copy, and the table takes 4 of
    // its 8 cards.
    EXPECT_EQ(data.handCardList.size(), 4u);

    // Line 2: 11 codes are used as they stand.
    progress.AddOneLevelPlayTimes(1);
    ASSERT_TRUE(data.GenarateLevelData(1));
    EXPECT_EQ(dealtCodes(), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));

    // Line 3 has no braces, and there is no line 4.
    for (int play = 3; play <= 4; ++play) {
        progress.AddOneLevelPlayTimes(1);
        ASSERT_TRUE(data.GenarateLevelData(1));
        EXPECT_TRUE(isPoolShuffle()) << "play " << play;
    }
}

TEST_F(LevelFixture, PoolCardsForTheStockComeFromTheDealtLevelOnly) {
    // SetUp empties onePairPoker, so a draw before the first deal has no pool and gives no card.
    EXPECT_FALSE(data.GetCardFromPair().has_value());
    ASSERT_TRUE(data.GenarateLevelData(1));
    const std::vector<int> pool = {1, 14, 2, 15, 3, 16, 4, 17};
    EXPECT_EQ(data.onePairPoker, pool);
    for (int i = 0; i < 20; ++i) {
        const auto card = data.GetCardFromPair();
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->location, CardLocation::Left);
        EXPECT_NE(std::find(pool.begin(), pool.end(), CodesOf({*card}).at(0)), pool.end());
    }
}

TEST_F(PackedLevels, ResourceNamesArePaddedForLevelFilesOnly) {
    EXPECT_EQ(LevelDataCV::LevelResourceName(7), "LevelsEn/level007");
    EXPECT_EQ(LevelDataCV::LevelResourceName(260), "LevelsEn/level260");
    EXPECT_EQ(LevelDataCV::DealResourceName(7), "InputEn/level7");
}

TEST_F(PackedLevels, ADealListShorterThanTheRankedRowsIsShuffledFromThePool) {
    LevelXml xml;
    xml.kindCodes.assign(12, 1);
    PackLevel(2, xml.Text());
    // The leading 666 is not dealt. The 11 codes after it are enough to count as a deal list,
    // which 10 are not, yet they fall one short of the 12 ranked rows, so the whole list gives way
    // to the pool.
    PackDeal(2, "{666, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, },\n");
    engine::log::Capture log;
    ASSERT_TRUE(LevelDataCV::Instance().GenarateLevelData(2));
    EXPECT_TRUE(log.Contains("shuffled"));
    // 12 ranked rows, pool of 8, PreData 0: (12 + 3) div 8 + 1 = 2 copies, 16 cards, 4 in the stock.
    EXPECT_EQ(LevelDataCV::Instance().handCardList.size(), 4u);
}

// A level that fails to parse must not leave the one read before it in place, or questions about
// level 2 would be answered with the data of level 1.
TEST_F(PackedLevels, AReadLevelIsKeptAndABrokenOneForgetsIt) {
    PackLevel(1, ReadFixture("level001.xml"));
    LevelXml noStage;
    noStage.leftOut = {"StageData"};
    PackLevel(2, noStage.Text());
    LevelDataCV& data = LevelDataCV::Instance();
    ASSERT_TRUE(data.TryParseLevelXml(1));
    EXPECT_FALSE(data.TryParseLevelXml(2));
    EXPECT_EQ(data.ParsedLevel(), nullptr);
    EXPECT_EQ(data.GetLevelToTalTurnCount(2), 0);
}

// One level that must be refused, with a fragment of the log message it must cause. An empty xml
// means that no level file is packed, which is a case of its own. The name becomes part of the
// test's name, so it must be unique and free of spaces and punctuation.
struct BrokenLevel {
    const char* name;
    std::string xml;
    std::string deal;  // the deal file, when the case needs one
    const char* reason;
};

// Starts from the default LevelXml, which can be dealt, so the one change is what gets the level
// refused. The plain function pointer takes only lambdas without captures.
LevelXml With(void (*change)(LevelXml&)) {
    LevelXml xml;
    change(xml);
    return xml;
}

class BrokenLevels : public PackedLevels, public ::testing::WithParamInterface<BrokenLevel> {};

TEST_P(BrokenLevels, AreLoggedAndLeaveNoDeal) {
    const BrokenLevel& broken = GetParam();
    if (!broken.xml.empty()) PackLevel(3, broken.xml);
    if (!broken.deal.empty()) PackDeal(3, broken.deal);
    engine::log::Capture log;
    LevelDataCV& data = LevelDataCV::Instance();
    EXPECT_FALSE(data.GenarateLevelData(3));
    EXPECT_TRUE(log.Contains("level 3 is broken"));
    EXPECT_TRUE(log.Contains(broken.reason)) << "the log lacks \"" << broken.reason << "\"";
    // SetUp has already emptied both piles, so this shows that a refused level puts nothing into
    // them.
    EXPECT_TRUE(data.talbleCardList.empty());
    EXPECT_TRUE(data.handCardList.empty());
    EXPECT_FALSE(data.GetCardFromPair().has_value());
}

const std::string kElevenCodes = "{666, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, },\n";

// Several cases sit right beside a limit. With no table rows the header and trailer still count,
// hence "2 rows". PreData 3 is one less than the default's 4 ranked rows, and PreData 200 leaves
// 196 cards for a stock that may hold 150. In GenData entries 0 to 3 are suits and 4 to 16 are
// ranks, so NoRank can set entry 17 and still have no rank.
INSTANTIATE_TEST_SUITE_P(
    Level, BrokenLevels,
    ::testing::Values(
        BrokenLevel{"NoFile", "", "", "is missing"},
        BrokenLevel{"NotXml", "<Root><LevelData>1,2", "", "the XML cannot be read"},
        BrokenLevel{"NoRoot", "<Level/>", "", "no Root"},
        BrokenLevel{"NoLevelData", With([](LevelXml& x) { x.leftOut = {"LevelData"}; }).Text(), "",
                    "LevelData element is missing"},
        BrokenLevel{"NoStageData", With([](LevelXml& x) { x.leftOut = {"StageData"}; }).Text(), "",
                    "StageData element is missing"},
        BrokenLevel{"NoGenData", With([](LevelXml& x) { x.leftOut = {"GenData"}; }).Text(), "",
                    "GenData element is missing"},
        BrokenLevel{"NoPreData", With([](LevelXml& x) { x.leftOut = {"PreData"}; }).Text(), "",
                    "PreData element is missing"},
        BrokenLevel{"WordInLevelData",
                    With([](LevelXml& x) { x.levelData = "0,0,0,0,0,0,0,1,0,x,741"; }).Text(), "",
                    "is not a whole number"},
        BrokenLevel{"EmptyItemInStageData",
                    With([](LevelXml& x) { x.stageData = "0,,0,1,0,0,0,0,0,1,2,3"; }).Text(), "",
                    "is not a whole number"},
        BrokenLevel{"NumberTooLarge", With([](LevelXml& x) { x.preData = "99999999999"; }).Text(), "",
                    "PreData"},
        BrokenLevel{"TwoSigns", With([](LevelXml& x) { x.preData = "+-5"; }).Text(), "",
                    "is not a whole number"},
        BrokenLevel{"NoTableRow", With([](LevelXml& x) { x.kindCodes.clear(); }).Text(), "",
                    "LevelData has 2 rows"},
        BrokenLevel{"TableOf100", With([](LevelXml& x) { x.kindCodes.assign(100, 0); }).Text(), "",
                    "at most 99"},
        BrokenLevel{"ShortStageData",
                    With([](LevelXml& x) { x.stageData = "0,0,0,1,0,0,0,0,0,100,200"; }).Text(), "",
                    "StageData has 11 entries"},
        BrokenLevel{"ShortGenData",
                    With([](LevelXml& x) { x.genData = "0,1,1,0,1,1,1,1,0,0,0,0,0,0,0,0,0"; }).Text(), "",
                    "GenData has 17 entries"},
        BrokenLevel{"NoSuit",
                    With([](LevelXml& x) { x.genData = "0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0"; }).Text(), "",
                    "no suit or no rank"},
        BrokenLevel{"NoRank",
                    With([](LevelXml& x) { x.genData = "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1"; }).Text(), "",
                    "no suit or no rank"},
        BrokenLevel{"PreDataBelowTheTable", With([](LevelXml& x) { x.preData = "3"; }).Text(), "",
                    "PreData 3 is below the 4 ranked"},
        BrokenLevel{"StockTooLarge", With([](LevelXml& x) { x.preData = "200"; }).Text(), "",
                    "more than 150"},
        BrokenLevel{"ScaleTooLarge", With([](LevelXml& x) { x.scaleCode = 5000; }).Text(), "",
                    "scale code 5000"},
        BrokenLevel{"ScaleTooSmall", With([](LevelXml& x) { x.scaleCode = 12; }).Text(), "", "scale code 12"},
        BrokenLevel{"CardFarRight", With([](LevelXml& x) {
                                        // Seven header items, one row of kind 1 with y 741 and x
                                        // 99999, then seven trailer items. The y is the default
                                        // one, so x alone puts the card off the table.
                                        x.levelData = "0,0,0,0,0,0,0,1,0,0,741,99999,0,0,0,0,0,0,0,0,0,";
                                    }).Text(),
                    "", "off the table"},
        BrokenLevel{"CardAboveTheScreen", With([](LevelXml& x) {
                                              x.levelData =
                                                  "0,0,0,0,0,0,0,1,0,0,-5000,360,0,0,0,0,0,0,0,0,0,";
                                          }).Text(),
                    "", "off the table"}),
    [](const ::testing::TestParamInfo<BrokenLevel>& info) { return std::string(info.param.name); });

// A deal line with a code that is no card: the level is dealt from the pool's shuffle, as for a line the
// file does not have, and the log says why.
TEST_F(PackedLevels, ADealLineWithACodeThatIsNoCardGivesTheShuffle) {
    // 56 and -2 lie outside the card codes. 54 is good in the stock, but as the second code of its
    // line it falls to a ranked table row, where it is refused.
    const char* const lines[] = {
        "{666, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 56, },\n",
        "{666, 1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11, },\n",
        "{666, 1, 54, 3, 4, 5, 6, 7, 8, 9, 10, 11, },\n",
    };
    int level = 20;  // levels no other test packs
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Raised before use, so the lines get levels 21, 22 and 23. With a number of its own, a
        // line cannot be dealt from the level kept for the line before it.
        ++level;
        PackLevel(level, LevelXml().Text());
        PackDeal(level, line);
        engine::log::Capture log;
        LevelDataCV& data = LevelDataCV::Instance();
        ASSERT_TRUE(data.GenarateLevelData(level));
        EXPECT_TRUE(log.Contains("is not a card code"));
        EXPECT_TRUE(log.Contains("it is shuffled"));
        EXPECT_EQ(data.talbleCardList.size(), 4u);
        // The stock is left out of this check: above level 7 one of its cards may turn lucky and
        // carry -1, while the table cards keep the rank the pool gave them.
        for (const CardModel& card : data.talbleCardList)
            EXPECT_GE(card.number, 1);
    }
}

TEST_F(PackedLevels, LateLevelsNeedFourteenStageEntriesAndEnoughRepeats) {
    LevelXml shortStage;
    shortStage.stageData = "0,0,0,1,0,0,0,0,0,100,200,300,0";
    PackLevel(145, shortStage.Text());
    LevelXml noRepeats;  // entry 13 = -1 repeats: with PreData 0 the total is 0 cards
    noRepeats.stageData = "0,0,0,1,0,0,0,0,0,100,200,300,0,-1";
    PackLevel(146, noRepeats.Text());
    LevelXml twoRepeats;
    twoRepeats.stageData = "0,0,0,1,0,0,0,0,0,100,200,300,0,2";
    PackLevel(147, twoRepeats.Text());

    engine::log::Capture log;
    LevelDataCV& data = LevelDataCV::Instance();
    EXPECT_FALSE(data.GenarateLevelData(145));
    EXPECT_TRUE(log.Contains("StageData has 13 entries; level 145 needs 14"));
    EXPECT_FALSE(data.GenarateLevelData(146));
    EXPECT_TRUE(log.Contains("card total 0 is below"));
    // Two repeats, plus one as PreData is 0: 3 copies of 8 codes, 4 on the table.
    ASSERT_TRUE(data.GenarateLevelData(147));
    // The table takes 4 of the 3 * 8 = 24 cards. Stock cards may turn lucky at this level, but
    // they change in place and the count stays.
    EXPECT_EQ(data.handCardList.size(), 20u);
}

}  // namespace
