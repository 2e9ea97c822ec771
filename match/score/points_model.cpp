/*
 * Expands a few fixed rows into a 500-row points table and answers every lookup from it. The table
 * is built once, on the first call to Points, and each getter goes through Points, so a level out
 * of range is pulled to the nearest row for all of them. GetWinBonus joins three of these getters
 * into the bonuses of one win.
 */
#include "match/score/points_model.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "match/game_manager_corvane.h"

namespace {

// Values between the table's fixed rows run straight from one fixed row to the next.
using Anchors = std::vector<std::pair<int, int>>;

// Takes the first segment whose right end reaches `level`, then rounds to a multiple of `step`.
// For level 10 in kTime that is {4, 163} to {20, 130}: t = 6/16, v = 150.625, result 151. The
// anchors must be sorted by level, as the search stops at the first match.
int Between(const Anchors& anchors, int level, int step) {
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const auto [l0, v0] = anchors[i - 1];
        const auto [l1, v1] = anchors[i];
        if (level > l1) continue;
        const double t = l1 == l0 ? 0 : static_cast<double>(level - l0) / (l1 - l0);
        const double v = v0 + (v1 - v0) * t;
        return static_cast<int>(std::lround(v / step)) * step;
    }
    return anchors.back().second;
}

std::array<PointsModel::Row, PointsModel::kLevels> BuildTable() {
    static const Anchors kWin = {{1, 1000},   {3, 1000},   {20, 1100}, {100, 1400},
                                 {121, 1900}, {151, 1600}, {500, 2000}};
    static const Anchors kTime = {{1, 147},  {2, 153},  {3, 154},  {4, 163},
                                  {20, 130}, {121, 67}, {300, 42}, {500, 90}};
    static const Anchors kTimePoints = {{1, 500},  {2, 500},   {3, 600},    {4, 600},
                                        {20, 700}, {121, 900}, {170, 1000}, {500, 1000}};
    std::array<PointsModel::Row, PointsModel::kLevels> table{};
    for (int level = 1; level <= PointsModel::kLevels; ++level)
        table[static_cast<std::size_t>(level - 1)] = {
            level, 10, Between(kWin, level, 100), Between(kTime, level, 1), Between(kTimePoints, level, 100)};
    return table;
}

}  // namespace

const PointsModel::Row& PointsModel::Points(int level) {
    static const auto table = BuildTable();
    if (level < 1 || level > kLevels) {
        engine::log::Warn("PointsModel: no level {} in the table (1..{})", level, kLevels);
        level = std::clamp(level, 1, kLevels);
    }
    return table[static_cast<std::size_t>(level - 1)];
}

int PointsModel::GetItemPoints(int level) {
    return Points(level)[kItemPoints];
}

int PointsModel::GetWinPoints(int level) {
    const int points = Points(level)[kWinPoints];
    return GameManagerCorvane::isFastGrow ? points * 8 : points;
}

int PointsModel::GetLimitedTime(int level) {
    return Points(level)[kLimitedTime];
}

int PointsModel::GetTimePoints(int level) {
    return Points(level)[kTimePoints];
}

PointsModel::WinBonus PointsModel::GetWinBonus(int level, int seconds) {
    WinBonus bonus;
    bonus.levelPoints = GetWinPoints(level);
    bonus.limitedTime = GetLimitedTime(level);
    // Both ends count. Level 20 has a limit of 130 s, so a clear in 130 s earns 700 and one in 131
    // s leaves timePoints at 0.
    if (seconds >= 0 && seconds <= bonus.limitedTime) bonus.timePoints = GetTimePoints(level);
    return bonus;
}
