// Every shipped pyramid layout: read and checked by the game's reader, dealt, its proven line played on
// the game's board to the won verdict with every gold card taken, the combo goal met and the first star's
// score reached; the files on disk equal to what the generator writes now; and the tutorial levels dealt
// for their scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/encrypt_data.h"
#include "tools/pyramidgen/design.h"
#include "tools/pyramidgen/solver.h"

namespace {

constexpr int kLevelsPerCase = 25;

std::filesystem::path Root() {
    const char* assets = std::getenv("CORVANE_ASSETS");
    return assets ? std::filesystem::path(assets).parent_path() : std::filesystem::path("../..");
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LayoutText(int level) {
    return ReadAll(Root() / "assets/Map" / (pyramid::LayoutLevelName(level) + ".txt"));
}

std::vector<pyramidgen::Move> LineOf(int level) {
    return pyramidgen::ParseLine(
               ReadAll(Root() / "tools/pyramidgen/lines" / (pyramid::LayoutLevelName(level) + ".txt")))
        .value_or(std::vector<pyramidgen::Move>{});
}

class ShippedLayouts : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLayouts, ReadDealAndWinByTheirProvenLines) {
    const std::string key = CipherKeys::LayoutKey();
    for (int level = GetParam(); level < GetParam() + kLevelsPerCase; ++level) {
        const pyramid::LayoutResult read = pyramid::DecodeLayoutText(LayoutText(level), key);
        ASSERT_TRUE(read.layout) << level << ": " << read.error;
        const pyramid::Layout& layout = *read.layout;
        EXPECT_LE(layout.targetCard + std::max(0, layout.blueCardCount), 5) << level;
        EXPECT_GE(layout.targetCard, 1) << level;
        EXPECT_TRUE(!layout.UsesSave() || level >= 16) << level;
        const std::vector<pyramidgen::Move> line = LineOf(level);
        ASSERT_FALSE(line.empty()) << level;
        pyramid::Board board = pyramidgen::StartBoard(layout, level, pyramidgen::DealSeed(level));
        pyramid::Verdict verdict = pyramid::Verdict::None;
        for (std::size_t i = 0; i < line.size(); ++i) {
            ASSERT_EQ(verdict, pyramid::Verdict::None) << level << ": the level ended before move " << i;
            verdict = pyramidgen::Play(board, line[i]);
        }
        ASSERT_EQ(verdict, pyramid::Verdict::Pass) << level;
        EXPECT_EQ(board.currentTargetCard, layout.targetCard) << level;
        EXPECT_TRUE(board.ComboGoalMet()) << level;
        EXPECT_GE(board.currentScore + board.PassBonus(), layout.targetScore) << level;
    }
}

TEST_P(ShippedLayouts, AreWhatTheGeneratorWrites) {
    const std::string key = CipherKeys::LayoutKey();
    for (int level = GetParam(); level < GetParam() + kLevelsPerCase; ++level) {
        const auto designed = pyramidgen::DesignLevel(level);
        ASSERT_TRUE(designed) << level;
        EXPECT_EQ(EncryptData::EncryptString(pyramid::WriteLayoutXml(designed->layout), key),
                  LayoutText(level))
            << level;
        EXPECT_EQ(pyramidgen::FormatLine(designed->line.moves), pyramidgen::FormatLine(LineOf(level)))
            << level;
    }
}

std::vector<int> Cases() {
    std::vector<int> firsts;
    for (int level = 1; level <= pyramidgen::kLevelCount; level += kLevelsPerCase)
        firsts.push_back(level);
    return firsts;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLayouts, ::testing::ValuesIn(Cases()));

TEST(ShippedTutorials, AreDealtForTheirScripts) {
    const std::string key = CipherKeys::LayoutKey();
    const auto deal = [&key](int level) {
        const pyramid::Layout layout = *pyramid::DecodeLayoutText(LayoutText(level), key).layout;
        return std::make_pair(layout, pyramidgen::StartBoard(layout, level, pyramidgen::DealSeed(level)));
    };
    // Level 1: the last six table cards, highlighted one after another, each takes on the one before.
    {
        auto [layout, board] = deal(1);
        const std::vector<int> table = board.tableCardList();
        for (int step = 1; step <= 6; ++step) {
            const int id = table[table.size() - static_cast<std::size_t>(step)];
            ASSERT_EQ(board.Tap(id), pyramid::TapResult::Taken) << "step " << step;
        }
    }
    // Level 10: the last table card takes on the first card drawn.
    {
        auto [layout, board] = deal(10);
        EXPECT_EQ(board.Tap(board.tableCardList().back()), pyramid::TapResult::Taken);
    }
    // Level 17: park, take the last table card, fetch, take the card that is then four from the end.
    {
        auto [layout, board] = deal(17);
        ASSERT_TRUE(layout.UsesSave());
        const std::vector<int> table = board.tableCardList();
        ASSERT_EQ(board.TapSaveSlot(), pyramid::TapResult::Parked);
        ASSERT_EQ(board.Tap(table.back()), pyramid::TapResult::Taken);
        ASSERT_EQ(board.TapSaveSlot(), pyramid::TapResult::Fetched);
        EXPECT_EQ(board.Tap(table[table.size() - 5]), pyramid::TapResult::Taken);
    }
    // Level 34: the combo hint's level has a combo goal.
    EXPECT_GT(deal(34).first.targetCombo, 0);
}

// The levels that bring in the red, blue and candy bonus cards: the card lies in the draw pile and the
// proven line draws it, so it acts (and leaves the waste pile) before the level is won.
TEST(ShippedBonusCards, EachIsMetOnTheLevelThatBringsItIn) {
    const std::string key = CipherKeys::LayoutKey();
    const struct {
        int level;
        pyramid::CardType kind;
    } cases[] = {{25, pyramid::CardType::RedBonus},
                 {45, pyramid::CardType::BlueBonus},
                 {65, pyramid::CardType::CandyBonus}};
    for (const auto& c : cases) {
        const pyramid::Layout layout = *pyramid::DecodeLayoutText(LayoutText(c.level), key).layout;
        pyramid::Board board = pyramidgen::StartBoard(layout, c.level, pyramidgen::DealSeed(c.level));
        int bonus = -1;
        for (int id = 0; id < static_cast<int>(board.cards().size()); ++id)
            if (board.card(id).cardType == c.kind) bonus = id;
        ASSERT_GE(bonus, 0) << c.level;
        EXPECT_EQ(board.PileOf(bonus), pyramid::Pile::Hand) << c.level;
        for (const pyramidgen::Move& m : LineOf(c.level))
            pyramidgen::Play(board, m);
        EXPECT_EQ(board.PileOf(bonus), pyramid::Pile::None) << c.level;
    }
}

}  // namespace
