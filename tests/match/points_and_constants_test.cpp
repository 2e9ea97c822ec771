// The levels' points table, the level store's constant answers and its random card, and the level tool
// that packs plain level files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/ciphers/data_util.h"
#include "match/game_manager_corvane.h"
#include "match/level_data_cv.h"
#include "match/level_file.h"
#include "match/score/points_model.h"

namespace {

TEST(PointsModel, TheFixedRowsAndTheFastGrowSwitch) {
    struct Row {
        int level, item, win, time, timePoints;
    };
    for (const Row r : {Row{1, 10, 1000, 147, 500}, Row{2, 10, 1000, 153, 500}, Row{3, 10, 1000, 154, 600},
                        Row{20, 10, 1100, 130, 700}, Row{121, 10, 1900, 67, 900}}) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(PointsModel::Points(r.level)[PointsModel::kLevel], r.level);
        EXPECT_EQ(PointsModel::GetItemPoints(r.level), r.item);
        EXPECT_EQ(PointsModel::GetWinPoints(r.level), r.win);
        EXPECT_EQ(PointsModel::GetLimitedTime(r.level), r.time);
        EXPECT_EQ(PointsModel::GetTimePoints(r.level), r.timePoints);
    }
    // The time points never fall from level to level.
    for (int level = 2; level <= PointsModel::kLevels; ++level)
        EXPECT_GE(PointsModel::GetTimePoints(level), PointsModel::GetTimePoints(level - 1)) << level;
    GameManagerCorvane::isFastGrow = true;
    EXPECT_EQ(PointsModel::GetWinPoints(20), 8800);
    GameManagerCorvane::isFastGrow = false;
    // A level outside the table reads its nearest row.
    EXPECT_EQ(PointsModel::GetWinPoints(0), 1000);
    EXPECT_EQ(PointsModel::Points(900)[PointsModel::kLevel], PointsModel::kLevels);
}

TEST(LevelStoreConstants, AnswerAsALevelWithoutLimitsAndDealRandomCards) {
    LevelDataCV& data = LevelDataCV::Instance();
    EXPECT_EQ(data.GetLevelMoves(5), 0);
    EXPECT_EQ(data.GetLevelDifficulty(5), 0);
    data.SetLevelPassedScore(5, 900);
    EXPECT_EQ(data.GetLevelPassedScore(5), 0);
    EXPECT_EQ(data.GetLevelLimitedTime(5), 120);
    const float scale = data.levelScale;
    data.levelScale = 0.85f;
    for (int i = 0; i < 200; ++i) {
        const CardModel card = data.GetRandomCard();
        ASSERT_GE(card.number, 1);
        ASSERT_LE(card.number, 13);
        ASSERT_GE(static_cast<int>(card.cardKind), 0);
        ASSERT_LE(static_cast<int>(card.cardKind), 3);
        ASSERT_EQ(card.cardType, CardTypeCV::normal);
        ASSERT_EQ(card.location, CardLocation::Left);
        ASSERT_FLOAT_EQ(card.scale, 0.85f);
    }
    data.levelScale = scale;
}

TEST(LevelTool, PacksPlainLevelsAndDealsIntoTheReadableForm) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("corvane-pack-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = root / "data";
    fs::create_directories(data);
    fs::create_directories(root / "Levels");
    fs::create_directories(root / "Input");
    const std::string xml = "<?xml version=\"1.0\"?>\n<Root><PreData>12</PreData></Root>\n";
    std::ofstream(root / "Levels" / "Level007.xml", std::ios::binary) << xml;
    const std::string deal = "{666,\t1, 2, 3, 4, },\n";
    std::ofstream(root / "Input" / "level7.txt", std::ios::binary) << deal;

    const auto report = GameManagerCorvane::EncryptGameData(data);
    EXPECT_EQ(report.levels, 1);
    EXPECT_EQ(report.deals, 1);
    EXPECT_EQ(report.failures, 0);
    std::ifstream packedLevel(data / "Corvane" / "Resources" / "LevelsEn" / "Level007.xml", std::ios::binary);
    const std::string levelBytes((std::istreambuf_iterator<char>(packedLevel)),
                                 std::istreambuf_iterator<char>());
    ASSERT_EQ(levelBytes.size(), xml.size());
    EXPECT_NE(levelBytes, xml);
    // Read back as the game reads a packed level: the same XOR gives the plain text again.
    const std::u16string back = DataUtil::GetEncryptString(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(levelBytes.data()), levelBytes.size()));
    std::string text(back.size(), '\0');
    for (std::size_t i = 0; i < back.size(); ++i)
        text[i] = static_cast<char>(back[i]);
    EXPECT_EQ(text, xml);
    std::ifstream packedDeal(data / "Corvane" / "Resources" / "InputEn" / "level7.txt", std::ios::binary);
    const std::string dealBytes((std::istreambuf_iterator<char>(packedDeal)),
                                std::istreambuf_iterator<char>());
    EXPECT_EQ(DataUtil::GetEncryptString(dealBytes), deal);
    fs::remove_all(root);
}

}  // namespace
