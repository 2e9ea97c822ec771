#pragma once
// The match level of the current play: its packaged level file read and kept (one level at a time), and
// its deal: the pool, the table records and the stock records the board turns into cards. A level that
// cannot be read or dealt is logged as broken and leaves no data behind; the board then does not start it.
//
// Kept beside the level progress of LevelDataManagerCV, which it asks for this play's count.
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/base_singleton.h"
#include "match/card_model.h"
#include "match/level_deal.h"
#include "match/level_file.h"

class LevelDataCV : public BaseSingleton<LevelDataCV> {
  public:
    // The play gate starts a level only while the count of open levels is below this.
    static constexpr int levelIndexMax = 260;

    // "LevelsEn/level007" and "InputEn/level7".
    static std::string LevelResourceName(int level);
    static std::string DealResourceName(int level);

    // The level whose file is kept; 0 when none is.
    int parseLevel = 0;
    // Tutorial steps left; the guide counts them down, and a replay of the same level keeps the count.
    int guidSteps = 0;
    float levelScale = 1;
    std::vector<int> onePairPoker;
    std::vector<CardModel> talbleCardList;
    std::vector<CardModel> handCardList;

    // Reads the level's file unless it is the one kept. False (logged) when it cannot be read; nothing of
    // the level kept before remains.
    bool TryParseLevelXml(int level);
    // Parses and deals this play. False (logged as a broken level) when the level cannot be read or dealt;
    // the dealt lists are then empty.
    bool GenarateLevelData(int level);
    // The parsed file of the kept level, if any.
    const LevelFile* ParsedLevel() const { return file_ ? &*file_ : nullptr; }

    // Table rows that take a rank; 0 when the level cannot be read.
    int GetTableCardWithNumberCount(int level);
    // This play's deal list from the level's deal file (line = plays recorded so far); empty when none.
    std::vector<int> GetLevelEditorData(int level);
    // A random pool card for the stock; none before a deal.
    std::optional<CardModel> GetCardFromPair();
    // The score of star `stars` (0 to 2); 0 when out of range or the level cannot be read.
    int GetLevelTargetScore(int level, int stars);
    // Turnover cards put into the stock at the start, 0 to kMaxTurnoverCards (0 while the developers'
    // isFailedTest is set).
    int GetLevelToTalTurnCount(int level);

    // The match levels have no move limit, difficulty, pass score or time limit: these answer the
    // constants of a level without them, and the pass score is not kept.
    static constexpr int kLevelLimitedTime = 120;
    int GetLevelMoves(int /*level*/) const { return 0; }
    int GetLevelDifficulty(int /*level*/) const { return 0; }
    int GetLevelPassedScore(int /*level*/) const { return 0; }
    void SetLevelPassedScore(int /*level*/, int /*score*/) {}
    int GetLevelLimitedTime(int /*level*/) const { return kLevelLimitedTime; }
    // A normal stock card of a random rank (1 to 13) and suit, at the level's scale.
    CardModel GetRandomCard() const;

  private:
    friend class BaseSingleton<LevelDataCV>;
    LevelDataCV() = default;
    void ForgetDeal();

    std::optional<LevelFile> file_;
};
