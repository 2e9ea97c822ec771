// The levels' points table, the level store's constant answers and its random card, and the level tool
// that packs plain level files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "foundation/ciphers/data_util.h"
#include "match/game_manager_corvane.h"
#include "match/level_data_cv.h"
#include "match/level_file.h"
#include "match/score/points_model.h"
#include "tests/match/level_xml.h"
#include "tests/match/packed_levels.h"

namespace {

std::string ReadFixtureAt(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

TEST(PointsModel, AWinEarnsTheTimePointsUpToTheLimitAndNotASecondLonger) {
    struct Case {
        int level, seconds, timePoints;
    };
    // Level 1's limit is 147 s, level 121's 67 s; no clock (a negative time) earns no time points.
    for (const Case c : {Case{1, 0, 500}, Case{1, 147, 500}, Case{1, 148, 0}, Case{1, -1, 0},
                         Case{121, 67, 900}, Case{121, 68, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.seconds) + " s");
        const PointsModel::WinBonus bonus = PointsModel::GetWinBonus(c.level, c.seconds);
        EXPECT_EQ(bonus.levelPoints, PointsModel::GetWinPoints(c.level));
        EXPECT_EQ(bonus.limitedTime, PointsModel::GetLimitedTime(c.level));
        EXPECT_EQ(bonus.timePoints, c.timePoints);
        EXPECT_EQ(bonus.Total(), bonus.levelPoints + c.timePoints);
    }
    GameManagerCorvane::isFastGrow = true;
    EXPECT_EQ(PointsModel::GetWinBonus(20, 10).levelPoints, 8800);
    GameManagerCorvane::isFastGrow = false;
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

// The developers' plain files sit in Levels/ and Input/ beside the app's data folder; the level tool
// packs them into <data>/Corvane/Resources, a resource root the game reads.
class DevelopersLevelFiles : public PackedLevels {
  protected:
    void SetUp() override {
        PackedLevels::SetUp();
        top_ = std::filesystem::temp_directory_path() / ("corvane-plain-" + std::to_string(::getpid()));
        std::filesystem::remove_all(top_);
        data_ = top_ / "data";
        std::filesystem::create_directories(data_);
        engine::DataFolder::Set(data_);
    }
    void TearDown() override {
        engine::DataFolder::Set({});
        GameManagerCorvane::useUnEncrytGameData = false;
        std::filesystem::remove_all(top_);
        PackedLevels::TearDown();
    }
    void WritePlain(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = top_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::vector<int> TableNumbers() {
        std::vector<int> numbers;
        for (const CardModel& card : LevelDataCV::Instance().talbleCardList)
            numbers.push_back(card.number);
        return numbers;
    }

    std::filesystem::path top_, data_;
};

TEST_F(DevelopersLevelFiles, WithTheSwitchOnTheGameReadsThePlainFilesBesideTheDataFolder) {
    LevelXml xml;
    WritePlain("Levels/level003.xml", xml.Text());
    WritePlain("Input/level3.txt", "{666,\t4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, },\n");
    LevelDataCV& data = LevelDataCV::Instance();
    // Off, the packaged level (there is none here) is what counts.
    EXPECT_FALSE(data.GenarateLevelData(3));

    GameManagerCorvane::useUnEncrytGameData = true;
    ASSERT_TRUE(data.GenarateLevelData(3));
    EXPECT_EQ(TableNumbers(), (std::vector<int>{4, 3, 2, 1}));

    // No plain deal file: no deal list, the pool deals the level.
    std::filesystem::remove(top_ / "Input/level3.txt");
    data.parseLevel = 0;
    EXPECT_TRUE(data.GetLevelEditorData(3).empty());
    EXPECT_TRUE(data.GenarateLevelData(3));
    // No plain level file: refused, logged, nothing kept.
    engine::log::Capture log;
    EXPECT_FALSE(data.GenarateLevelData(4));
    EXPECT_TRUE(log.Contains("no plain level file"));
    EXPECT_EQ(data.ParsedLevel(), nullptr);
}

TEST_F(DevelopersLevelFiles, TheLevelToolWritesWhatTheGameReadsAsItsPackedLevels) {
    LevelXml xml;
    // The tool's own source name, with a capital.
    WritePlain("Levels/Level007.xml", xml.Text());
    WritePlain("Input/level7.txt", "{666,\t5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, },\n");

    // The switch on the object the game makes, with the app's data folder, behind the developer keys.
    engine::Scene scene;
    GameManagerCorvane& manager = GameManagerCorvane::Create(scene);
    EXPECT_EQ(manager.gameDataFolder, data_);
    manager.encryptGameData = true;
    engine::Input::SetDeveloperKeys(true);
    scene.Boot();
    scene.Frame(0.02f);
    engine::Input::SetDeveloperKeys(false);
    const std::filesystem::path packed = data_ / "Corvane" / "Resources";
    ASSERT_TRUE(std::filesystem::exists(packed / "LevelsEn" / "level007.xml"));
    ASSERT_TRUE(std::filesystem::exists(packed / "InputEn" / "level7.txt"));
    EXPECT_NE(ReadFixtureAt(packed / "LevelsEn" / "level007.xml"), xml.Text());

    // Read as the game reads its packed levels, it deals what the plain files say.
    engine::Resources::SetRoot(packed);
    LevelDataCV& data = LevelDataCV::Instance();
    ASSERT_TRUE(data.GenarateLevelData(7));
    EXPECT_EQ(TableNumbers(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(data.handCardList.size(), 7u);
}

TEST_F(DevelopersLevelFiles, TheLevelToolPacksNothingWithoutTheDeveloperKeysAndCountsUnwritableFiles) {
    WritePlain("Levels/level001.xml", LevelXml().Text());
    engine::Scene scene;
    GameManagerCorvane& manager = GameManagerCorvane::Create(scene);
    manager.encryptGameData = true;
    scene.Boot();
    scene.Frame(0.02f);
    EXPECT_FALSE(std::filesystem::exists(data_ / "Corvane"));

    // A file where the tool's folder should be: the write fails and is counted, not thrown.
    std::ofstream(data_ / "Corvane", std::ios::binary) << "x";
    const auto report = GameManagerCorvane::EncryptGameData(data_);
    EXPECT_EQ(report.levels, 0);
    EXPECT_EQ(report.failures, 1);
}

}  // namespace
