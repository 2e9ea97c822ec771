#pragma once
// The shipped match levels as the game reads them: each level file and deal file loaded from the assets
// folder through the game's own reader and dealer, and the solver's model of a dealt level built from
// the game's records (not from the generator's).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/ciphers/data_util.h"
#include "match/card_model.h"
#include "match/deal_file.h"
#include "match/level_deal.h"
#include "match/level_file.h"
#include "tools/levelgen/level_design.h"
#include "tools/levelgen/match_state.h"
#include "tools/levelgen/table_geometry.h"

namespace shipped {

inline constexpr int kLevelsPerCase = 10;
inline constexpr int kCases = levelgen::kLevelCount / kLevelsPerCase;

inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(CORVANE_SOURCE_DIR);
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The level file and deal file of one level, unscrambled.
struct ShippedLevel {
    int level = 0;
    LevelFile file;
    std::string dealText;
};

// Reads a shipped level through the game's resource loader and cipher; records a failure and returns
// nullopt when it cannot be read.
inline std::optional<ShippedLevel> LoadShipped(int level) {
    ShippedLevel shipped;
    shipped.level = level;
    const auto bytes = engine::Resources::LoadBytes(fmt::format("LevelsEn/level{:03d}", level));
    if (!bytes) {
        ADD_FAILURE() << "level " << level << ": the level file is missing";
        return std::nullopt;
    }
    const std::u16string chars = DataUtil::GetEncryptString(*bytes);
    std::string xml(chars.size(), '\0');
    for (std::size_t i = 0; i < chars.size(); ++i)
        xml[i] = static_cast<char>(chars[i]);
    LevelFileResult parsed = ParseLevelXml(xml, level, 0);
    if (!parsed.file) {
        ADD_FAILURE() << "level " << level << ": " << parsed.error;
        return std::nullopt;
    }
    shipped.file = std::move(*parsed.file);
    const auto text = engine::Resources::LoadText(fmt::format("InputEn/level{}", level));
    if (!text) {
        ADD_FAILURE() << "level " << level << ": the deal file is missing";
        return std::nullopt;
    }
    shipped.dealText = DataUtil::GetEncryptString(*text);
    return shipped;
}

inline std::vector<levelgen::CardPlace> PlacesOf(const LevelFile& file) {
    std::vector<levelgen::CardPlace> places;
    for (std::size_t i = 0; i < file.TableRowCount(); ++i) {
        const LevelCardRow& row = file.TableRow(i);
        places.push_back({row[4] - 360, row[3] - 741, row[5]});
    }
    return places;
}

inline std::vector<int> KindCodesOf(const LevelFile& file) {
    std::vector<int> kinds;
    for (std::size_t i = 0; i < file.TableRowCount(); ++i)
        kinds.push_back(file.TableRow(i)[0]);
    return kinds;
}

// The solver's card of a dealt record.
inline levelgen::Card ModelCard(const CardModel& record) {
    levelgen::Card card;
    if (record.cardType == CardTypeCV::joker)
        card.code = levelgen::kJokerCode;
    else if (record.number >= 1 && static_cast<int>(record.cardKind) <= 3)
        card.code = record.number + 13 * static_cast<int>(record.cardKind);
    static constexpr std::pair<CardTop, std::uint32_t> kMarks[] = {
        {CardTop::Bandage, levelgen::kBandage},
        {CardTop::MossGreen, levelgen::kMossGreen},
        {CardTop::MossRed, levelgen::kMossRed},
        {CardTop::VineGreen, levelgen::kVineGreen},
        {CardTop::VineRed, levelgen::kVineRed},
        {CardTop::Leaves, levelgen::kLeaves},
        {CardTop::UpperTriangle, levelgen::kUpperTriangle},
        {CardTop::LowerTriangle, levelgen::kLowerTriangle},
        {CardTop::RemoveLetter, levelgen::kRemoveLetter},
        {CardTop::Letter, levelgen::kLetter},
        {CardTop::RemoveLetterRed, levelgen::kRemoveLetterRed},
        {CardTop::LetterRed, levelgen::kLetterRed},
        {CardTop::Spade, levelgen::kSymbolSpade},
        {CardTop::Heart, levelgen::kSymbolHeart},
        {CardTop::Club, levelgen::kSymbolClub},
        {CardTop::Diamond, levelgen::kSymbolDiamond},
    };
    for (const auto& [top, mark] : kMarks)
        if (record.HasTop(top)) card.marks |= mark;
    return card;
}

// Resources from the assets folder and a fresh in-memory player store for every case.
class ShippedLevelsTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Install(&store_);
        engine::Random::Global().Seed(77);
    }
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }

    int FirstLevel() const { return GetParam() * kLevelsPerCase + 1; }
    int LastLevel() const { return FirstLevel() + kLevelsPerCase - 1; }

  private:
    engine::MemoryStore store_;
};

inline std::string CaseName(const ::testing::TestParamInfo<int>& info) {
    return fmt::format("Levels{:03d}to{:03d}", info.param * kLevelsPerCase + 1,
                       (info.param + 1) * kLevelsPerCase);
}

}  // namespace shipped
