#pragma once
// The points table of the levels: per level its item points, win points, time limit and time points.
// Rows 1 to 500; the match mode's scoring does not read it (its points come from the pairs).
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
};
