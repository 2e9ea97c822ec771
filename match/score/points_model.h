#pragma once
// The points table of the levels: per level its item points, win points, time limit and time points.
// Rows 1 to 500. The pairs' scoring and the stars do not read it (their points come from the pairs); the
// won panel of a match level shows the table's bonuses for the win: the level bonus, and the time bonus
// when the table was cleared within the level's time limit.
#include <array>

class PointsModel {
  public:
    static constexpr int kLevels = 500;
    // Columns of a row.
    enum Column { kLevel = 0, kItemPoints = 1, kWinPoints = 2, kLimitedTime = 3, kTimePoints = 4 };
    using Row = std::array<int, 5>;

    // The row of `level` (1 to 500); a level outside is logged and reads the nearest row.
    static const Row& Points(int level);
    static int GetItemPoints(int level);
    // Eight times the table's value while the developers' isFastGrow is set.
    static int GetWinPoints(int level);
    static int GetLimitedTime(int level);
    static int GetTimePoints(int level);

    // The bonuses of a win of `level` whose table was cleared after `seconds` of play.
    struct WinBonus {
        int levelPoints = 0;
        // The time limit in seconds; `timePoints` is 0 when the clear took longer.
        int limitedTime = 0;
        int timePoints = 0;
        bool InTime() const { return timePoints > 0; }
        int Total() const { return levelPoints + timePoints; }
    };
    // A clear within the limit (at most `GetLimitedTime` seconds) earns the time points; a negative
    // time (no clock) earns none.
    static WinBonus GetWinBonus(int level, int seconds);
};
