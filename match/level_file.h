#pragma once
// The plain XML of a match level, as it stands in its packaged file once unscrambled: the table rows
// (kind code, position, turn), the level's numbers (turnover cards, star scores, pool repeats), the flags
// that choose which suits and ranks it deals, and its card total. A file that cannot be read whole is
// refused with the reason; nothing of an earlier level is ever taken over.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A row of LevelData: 0 kind code, 3 y + 741, 4 x + 360, 5 turn in degrees (row 0: 5 = scale code).
using LevelCardRow = std::array<int, 7>;

struct LevelFile {
    // Row 0 is the header, the last row the trailer; the rows between are the table in drawing order.
    std::vector<LevelCardRow> levelCards;
    std::vector<int> levelConfigs;
    std::vector<int> levelGens;
    int preTotalCardCount = 0;
    int guidSteps = 0;
    int leavesLayer = 0;
    std::array<int, 4> pandaBoosterAddAmount{};
    std::vector<int> pandaBoosterValids;

    // The table rows: every row but the header and the trailer.
    std::size_t TableRowCount() const { return levelCards.size() < 2 ? 0 : levelCards.size() - 2; }
    const LevelCardRow& TableRow(std::size_t i) const { return levelCards[i + 1]; }
    int ScaleCode() const { return levelCards.empty() ? 0 : levelCards.front()[5]; }
};

// The bounds a level must keep to be played: the draw order of the table ends at 99 and the stock's
// sorting order counts down from 200, turnover cards included.
inline constexpr int kMaxTableCards = 99;
inline constexpr int kMaxStockCards = 150;
inline constexpr int kMaxTurnoverCards = 40;
// The card sizes and the row positions (x + 360, y + 741) a table can show.
inline constexpr float kMinLevelScale = 0.3f;
inline constexpr float kMaxLevelScale = 1.5f;
inline constexpr int kTableRowMaxX = 720;
inline constexpr int kTableRowMaxY = 1482;
// StageData entries: 3 turnover cards, 9 to 11 the star scores, 13 the pool repeats above level 144.
inline constexpr int kStageTurnovers = 3;
inline constexpr int kStageFirstStarScore = 9;
inline constexpr int kStagePoolRepeats = 13;
inline constexpr int kGenDataEntries = 18;

struct LevelFileResult {
    std::optional<LevelFile> file;
    std::string error;  // why the file was refused; empty when it was read
};

// `level` chooses the per-level defaults and the StageData length the level needs; `storedVersion` is the
// preference "version", which decides the default PandaBooster list.
LevelFileResult ParseLevelXml(std::string_view xml, int level, int storedVersion);

// Whether a kind code takes the next card code of the deal: blanks (0), lower triangle halves (3) and the
// suit symbols (6 to 9) carry no rank.
bool KindCodeTakesRank(int kindCode);
// The table rows whose kind code takes a rank.
int RankedTableRowCount(const LevelFile& file);
// The card size of a scale code: 0 to 6 step down from 1.0 by 0.05, 7 to 10 and below 0 are 1.0, above 10
// the code in hundredths.
float LevelScaleFromCode(int code);
