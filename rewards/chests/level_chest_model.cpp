/*
 * Answers what a level chest pays and remembers which chests were opened. Rewards come from a
 * fixed table by way of RowOf, so one chest number gives the same items at every call. The opened
 * flags lie in PlayerPrefs under one key per chest. UIChestOpen reads the items when it opens and
 * calls SetOpened at the claim.
 */
#include "rewards/chests/level_chest_model.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

namespace {
using G = GameItem;

std::string OpenedKey(int chestIndex) {
    return "level_chest_opened_" + std::to_string(chestIndex);
}
}  // namespace

const std::array<LevelChestModel::Row, LevelChestModel::kRows>& LevelChestModel::levelBonus() {
    static const std::array<Row, kRows> rows{{
        {G::Boost8, 20, 15}, {G::Boost6, 15, 10}, {G::Boost5, 15, 16}, {G::Boost4, 10, 15},
        {G::Boost8, 10, 25}, {G::Boost5, 20, 35}, {G::Boost1, 15, 20}, {G::Boost6, 20, 17},
        {G::Boost2, 10, 2},  {G::Boost1, 20, 11}, {G::Boost3, 15, 16}, {G::Boost4, 15, 30},
        {G::Boost5, 15, 14}, {G::Boost8, 10, 19}, {G::Boost6, 15, 10}, {G::Boost1, 15, 12},
        {G::Boost5, 13, 16}, {G::Boost2, 15, 20}, {G::Boost4, 20, 11}, {G::Boost3, 10, 12},
        {G::Boost5, 20, 11}, {G::Boost5, 20, 13}, {G::Boost8, 10, 13}, {G::Boost6, 10, 15},
        {G::Boost6, 10, 17}, {G::Boost4, 12, 15}, {G::Boost5, 18, 13}, {G::Boost2, 20, 16},
        {G::Boost3, 10, 18}, {G::Boost5, 10, 15}, {G::Boost7, 10, 15}, {G::Boost8, 15, 20},
        {G::Boost6, 13, 12}, {G::Boost4, 15, 17}, {G::Boost4, 13, 13}, {G::Boost5, 12, 15},
        {G::Boost6, 11, 19}, {G::Boost8, 13, 14}, {G::Boost5, 12, 25}, {G::Boost1, 20, 15},
        {G::Boost4, 10, 15}, {G::Boost1, 13, 19}, {G::Boost2, 18, 10},
    }};
    return rows;
}

// Chest 43 takes row 42 and chest 44 starts again at row 0. C++ remainders keep the sign, so kRows
// is added before the second remainder: chest 0 gives -1 and then 42, still inside the table.
const LevelChestModel::Row& LevelChestModel::RowOf(int chestIndex) {
    // Chest 1 is the first row; a chest number below 1 never reaches here from the widget.
    const int row = ((chestIndex - 1) % kRows + kRows) % kRows;
    return levelBonus()[static_cast<std::size_t>(row)];
}

bool LevelChestModel::IsOpened(int chestIndex) const {
    return engine::PlayerPrefs::GetInt(OpenedKey(chestIndex), 0) == 1;
}

void LevelChestModel::SetOpened(int chestIndex) {
    // Stored before the signal goes out, because LevelChestItem asks IsOpened while it redraws in
    // answer to it.
    engine::PlayerPrefs::SetInt(OpenedKey(chestIndex), 1);
    actionChestOpened.Raise();
}

GameItem LevelChestModel::GetItemType(int chestIndex, int itemIndex) const {
    if (itemIndex == 1) return RowOf(chestIndex).booster;
    if (itemIndex == 0 || itemIndex == 2) return G::Gems;
    engine::log::Error("LevelChestModel: no item {} in a chest", itemIndex);
    return G::Gems;
}

int LevelChestModel::GetItemCount(int chestIndex, int itemIndex) const {
    const Row& row = RowOf(chestIndex);
    switch (itemIndex) {
        case 0:
            return row.coins0;
        case 1:
            return 1;
        case 2:
            return row.coins2;
        default:
            engine::log::Error("LevelChestModel: no item {} in a chest", itemIndex);
            // Together with the Gems fallback of GetItemType, a wrong index yields an empty
            // reward.
            return 0;
    }
}
