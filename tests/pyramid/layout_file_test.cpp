// The pyramid layout: the stored DES form read back, every refusal, the derived goals and the older XOR
// form.
#include "pyramid/layout/layout_file.h"

#include <gtest/gtest.h>

#include "foundation/ciphers/data_util.h"
#include "foundation/ciphers/encrypt_data.h"
#include "pyramid/layout/legacy_layout.h"

namespace {

// Builds small layout texts in memory and feeds them to the layout readers. The current form is
// encrypted with kKey and goes through DecodeLayoutText, or skips the cipher and goes straight to
// ParseLayoutXml. The older form is scrambled byte by byte and goes through DecodeLegacyLayout.
// Results hold a layout or an error text, so the reading tests assert the layout before looking
// inside it.
constexpr std::string_view kKey = "Test1234";

// Ten table cards in four layers, two of them gold.
std::string SmallLayout(std::string_view fixed = "3,7,1|0,1,2,3,4,5,6,7,8,9%Random",
                        std::string_view extra = "") {
    // The map holds 4 layers of 4 rows and 7 columns, 112 cells in that order, with 1, 2, 3 and 4
    // cards per layer. In fixedCard a variant lists the draw pile before the bar and one value per
    // table card after it; % separates variants. The spaces around 20 and the line break inside
    // the map belong to the test, since the reader must accept them.
    return "<LevelData>\n"
           "  <handCardCount> 20 </handCardCount><bossCardCount>0</bossCardCount><isUseSave>0</isUseSave>\n"
           "  <targetScore>2000</targetScore><targetCombo>0</targetCombo><kelpMax>0</kelpMax>\n"
           "  <mapSize>4,4,7</mapSize>\n"
           "  <map>0,0,0,2,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0,\n"
           "       0,0,0,0,0,0,0, 0,0,2,0,4,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0,\n"
           "       0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,2,0,2,0,2,0, 0,0,0,0,0,0,0,\n"
           "       0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 1,0,1,0,3,0,1</map>\n"
           "  <cardPos></cardPos><cardAngle></cardAngle>\n"
           "  <fixedCard>" +
           std::string(fixed) + "</fixedCard>" + std::string(extra) + "\n</LevelData>\n";
}

TEST(LayoutFile, StoredFormReadsBackWithItsFieldsAndGoals) {
    const auto stored = EncryptData::EncryptString(SmallLayout(), kKey);
    ASSERT_TRUE(stored);
    // The second text has a trailing newline and lower-case hex digits; both must decode like the
    // original.
    std::string lower = *stored + "\n";
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& text : {*stored, lower}) {
        const pyramid::LayoutResult read = pyramid::DecodeLayoutText(text, kKey);
        ASSERT_TRUE(read.layout) << read.error;
        const pyramid::Layout& layout = *read.layout;
        EXPECT_EQ(layout.handCardCount, 20);
        EXPECT_EQ(layout.targetScore, 2000);
        EXPECT_EQ(layout.TableCardCount(), 10);
        // The arguments are layer, row and column: 3 * 28 + 3 * 7 + 4 = 109, the 3 in the map's
        // last row.
        EXPECT_EQ(layout.Cell(3, 3, 4), 3);
        EXPECT_EQ(layout.targetCard, 2);
        EXPECT_EQ(layout.blueCardCount, 0);
        EXPECT_TRUE(layout.cardPos.empty());
        // With no scale element the layout still parses and the scale stays 0.
        EXPECT_EQ(layout.scale, 0);
        ASSERT_EQ(layout.variants.size(), 2u);
        // Variants are numbered from 1.
        ASSERT_NE(layout.FixedVariant(1), nullptr);
        EXPECT_EQ(layout.FixedVariant(1)->hand, (std::vector<int>{3, 7, 1}));
        EXPECT_EQ(layout.FixedVariant(2), nullptr);  // Random
        EXPECT_EQ(layout.FixedVariant(3), nullptr);  // beyond the variants
    }
}

TEST(LayoutFile, WrittenLayoutParsesToTheSameFields) {
    auto layout = *pyramid::ParseLayoutXml(SmallLayout("Random", "<scale>1.5</scale>")).layout;
    // Positions and angles need one entry for each of the ten table cards. The numbers are exact
    // in binary, so the values read back can be compared without a tolerance.
    layout.cardPos.assign(10, engine::Vec2(1.5f, -2.25f));
    layout.cardAngle.assign(10, 12.5f);
    const auto again = pyramid::ParseLayoutXml(pyramid::WriteLayoutXml(layout));
    ASSERT_TRUE(again.layout) << again.error;
    EXPECT_EQ(again.layout->map, layout.map);
    EXPECT_EQ(again.layout->scale, 1.5f);
    EXPECT_EQ(again.layout->cardPos.size(), 10u);
    EXPECT_EQ(again.layout->cardPos[3].y, -2.25f);
    EXPECT_EQ(again.layout->cardAngle[9], 12.5f);
}

TEST(LayoutFile, BrokenLayoutsAreRefusedWithAReason) {
    const std::string good = SmallLayout();
    // Each case starts from a fresh copy of the good text and breaks one thing. The searched text
    // must occur in it, or std::string::replace throws out_of_range.
    const auto replace = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Sizes are chosen against the good layout: 5,4,7 asks for 140 cells where 112 are given, a
    // combo of 11 exceeds ten cards, and 4000 * 4000 * 7000 does not fit a 32-bit int.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated XML", good.substr(0, good.size() / 2)},
        {"no draw pile", replace("<handCardCount> 20 ", "<handCardCount>0")},
        {"no number", replace("<targetScore>2000", "<targetScore>20x0")},
        {"two signs", replace("<kelpMax>0", "<kelpMax>+-0")},
        {"zero target score", replace("<targetScore>2000", "<targetScore>0")},
        {"missing element", replace("<kelpMax>0</kelpMax>", "")},
        {"kelp beyond the art", replace("<kelpMax>0", "<kelpMax>40")},
        {"huge grid", replace("4,4,7", "4000,4000,7000")},
        {"short map", replace("4,4,7", "5,4,7")},
        {"draw-pile code on the grid", replace("1,0,1,0,3,0,1", "1,0,-1,0,3,0,1")},
        {"unknown cell code", replace("1,0,1,0,3,0,1", "1,0,91,0,3,0,1")},
        {"empty table", replace("4,4,7", "1,1,1")},  // the first cell is empty
        {"combo longer than the table", replace("<targetCombo>0", "<targetCombo>11")},
        {"short table list", SmallLayout("1|0,1,2")},
        {"negative value code", SmallLayout("1|0,1,2,3,4,5,6,7,8,-9")},
        {"bonus card on the table", SmallLayout("1|0,1,2,3,4,5,6,7,8,21")},
        {"variant without bar", SmallLayout("1,2,3")},
        {"positions short", replace("<cardPos></cardPos>", "<cardPos>1,2|3,4</cardPos>")},
        {"bad scale", SmallLayout("Random", "<scale>nan</scale>")},
    };
    for (const auto& [what, xml] : cases) {
        const pyramid::LayoutResult read = pyramid::ParseLayoutXml(xml);
        EXPECT_FALSE(read.layout) << what;
        EXPECT_FALSE(read.error.empty()) << what;
    }
    // The wrong key has the same length as the right one, so its length cannot be the reason for
    // the refusal.
    EXPECT_FALSE(pyramid::DecodeLayoutText(*EncryptData::EncryptString(good, kKey), "Wrong123").layout);
    EXPECT_FALSE(pyramid::DecodeLayoutText("0A-1B-ZZ", kKey).layout);
    EXPECT_FALSE(pyramid::DecodeLayoutText("0A-1B-FF", kKey).layout);  // no whole block
    // Every character here is a valid hex digit, so the refusal cannot come from a bad digit.
    EXPECT_FALSE(pyramid::DecodeLayoutText(std::string(300 * 1024, 'A'), kKey).layout);
}

TEST(LayoutFile, DerivedGoalsAndNames) {
    pyramid::Layout layout;
    // Only the map is set, so the goals must come from the cell codes alone. Six gold cells
    // without a blue one give a blue count of -1, while the two in SmallLayout give 0.
    layout.map = {3, 3, 3, 3, 3, 3};  // six gold cells
    pyramid::DeriveGoals(layout);
    EXPECT_EQ(layout.targetCard, 6);
    EXPECT_EQ(layout.blueCardCount, -1);
    // 3 and 4 already count as gold in SmallLayout; 69 and 70 come in pairs, so the third gold
    // card is the 9.
    layout.map = {3, 4, 9, 69, 70, 69, 70};
    pyramid::DeriveGoals(layout);
    EXPECT_EQ(layout.targetCard, 3);
    EXPECT_EQ(layout.blueCardCount, 2);
    EXPECT_EQ(pyramid::LayoutLevelName(9), "Level009");
    EXPECT_EQ(pyramid::LayoutLevelName(10), "Level010");
    EXPECT_EQ(pyramid::LayoutLevelName(100), "Level100");
    EXPECT_EQ(pyramid::LayoutLevelName(1000), "Level1000");
    // The replaced text is 12 characters long, tag and digit. A save value of 2 parses but does
    // not turn the save slot on.
    const auto save2 = pyramid::ParseLayoutXml([] {
        std::string t = SmallLayout();
        t.replace(t.find("<isUseSave>0"), 12, "<isUseSave>2");
        return t;
    }());
    ASSERT_TRUE(save2.layout);
    EXPECT_FALSE(save2.layout->UsesSave());
}

TEST(LegacyLayout, XorFormTrimsTheGridAndKeepsItsScores) {
    // Cards on columns 0 to 10 and rows 0 to 8 of one layer.
    std::string map;
    // The two cards mark opposite corners of an 11 by 9 area, leaving the last column and row of
    // the 12 by 10 grid empty.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c)
            map += (map.empty() ? "" : ",") +
                   std::string((r == 8 && c == 10) || (r == 0 && c == 0) ? "57" : "0");
    const std::string xml =
        "<LevelData><handCardCount>3</handCardCount><targetScore>1000</targetScore>"
        "<mapSize>1,10,12</mapSize><map>" +
        map +
        "</map>"
        "<fixedCard>1,2,1000|12,0%random</fixedCard></LevelData>";
    const std::vector<std::uint8_t> plain(xml.begin(), xml.end());
    const std::u16string scrambled = DataUtil::GetEncryptString(plain);
    std::vector<std::uint8_t> bytes;
    // The scrambler returns 16-bit characters, but the decoder takes bytes, so the low byte of
    // each is kept.
    for (char16_t c : scrambled)
        bytes.push_back(static_cast<std::uint8_t>(c));
    const pyramid::LegacyLayoutResult read = pyramid::DecodeLegacyLayout(bytes);
    ASSERT_TRUE(read.layout) << read.error;
    const pyramid::LegacyLayout& layout = *read.layout;
    // The text stores only 1000; the other two scores are derived, here 1.6 and 2.6 times the
    // first.
    EXPECT_EQ(layout.targetScores, (std::array<int, 3>{1000, 1600, 2600}));
    EXPECT_EQ(layout.xCount, 12);
    EXPECT_EQ(layout.yCount, 10);
    EXPECT_NEAR(layout.levelScale, 0.6695f, 1e-3f);
    EXPECT_EQ(layout.chainLayer, 5);
    // A fixed seed keeps the generated cards the same on each run.
    std::mt19937 random(1);
    const auto cards = pyramid::GenerateLegacyCards(layout, 3, 0, random);
    // Two table cards come first, then the three from the draw pile. The count is asserted because
    // the checks below index up to 4.
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0].type, "Chain");
    EXPECT_EQ(cards[0].rank, 13);  // stored 12 is the King
    EXPECT_EQ(cards[1].rank, 1);
    // Stored values count from 0, so the draw pile's first value, 1, becomes rank 2; its 1000
    // becomes the joker.
    EXPECT_EQ(cards[2].rank, 2);
    EXPECT_EQ(cards[4].type, "joker");
    EXPECT_FALSE(cards[4].onTable);
}

}  // namespace
