/*
 * Counts stars and steps through the star chests, with the count and the chest index kept in
 * PlayerPrefs so that both outlast the process. AddOneStar fills the chest, GetItem tells what the
 * current chest pays, and SetOpened empties it and moves on to the next one. GetItem depends on
 * the stored index, so rewards must be read before SetOpened.
 */
#include "rewards/chests/star_chest_model.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"

namespace {
using G = GameItem;
}

const std::array<StarChestModel::Chest, StarChestModel::kTableRows>& StarChestModel::starBonus() {
    static const std::array<Chest, kTableRows> rows{{
        {{{G::Gems, 25}, {G::Boost8, 1}, {G::Gems, 10}}},
        {{{G::Gems, 15}, {G::Boost5, 1}, {G::Gems, 15}}},
        {{{G::Gems, 13}, {G::Boost1, 1}, {G::Gems, 18}}},
        {{{G::Gems, 10}, {G::Boost6, 1}, {G::Gems, 15}}},
        {{{G::Gems, 10}, {G::Boost2, 1}, {G::Gems, 12}}},
        {{{G::Gems, 20}, {G::Boost7, 1}, {G::Gems, 12}}},
        {{{G::Gems, 15}, {G::Boost3, 1}, {G::Gems, 13}}},
        {{{G::Gems, 20}, {G::Boost5, 1}, {G::Gems, 18}}},
        {{{G::Coins, 10}, {G::Boost8, 1}, {G::Gems, 11}}},
        {{{G::Gems, 20}, {G::Boost8, 1}, {G::Gems, 16}}},
    }};
    return rows;
}

int StarChestModel::GetStarCount() const {
    return engine::PlayerPrefs::GetInt(kStarCountKey, 0);
}

void StarChestModel::AddOneStar() {
    const int count = GetStarCount();
    if (count >= MAX_STARS) return;
    engine::PlayerPrefs::SetInt(kStarCountKey, count + 1);
    actionStarChanged.Raise();
}

int StarChestModel::GetChestIndex() {
    chestIndex = engine::PlayerPrefs::GetInt(kChestIndexKey, 0);
    return chestIndex;
}

StarChestModel::Item StarChestModel::GetItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= kItems) {
        engine::log::Error("StarChestModel: no item {} in a chest", itemIndex);
        return {G::Gems, 0};
    }
    const int chest = GetChestIndex();
    // The index counts from 0: chests 0 to 9 use the table, and index 10, the eleventh chest, is
    // the first one drawn at random.
    if (chest >= 0 && chest < kTableRows)
        return starBonus()[static_cast<std::size_t>(chest)][static_cast<std::size_t>(itemIndex)];
    engine::Random& random = engine::Random::Global();
    if (itemIndex == 1) return {static_cast<GameItem>(random.Range(4, 10)), 1};
    return {G::Gems, random.Range(9, 15)};
}

GameItem StarChestModel::GetItemType(int itemIndex) {
    return GetItem(itemIndex).kind;
}

int StarChestModel::GetItemCount(int itemIndex) {
    return GetItem(itemIndex).count;
}

// The signal comes last so that listeners redraw from the emptied count and the new index. The
// index is read back from the store before the step, so a stale chestIndex member cannot skew it.
void StarChestModel::SetOpened() {
    engine::PlayerPrefs::SetInt(kOpenedKey, 1);
    engine::PlayerPrefs::SetInt(kStarCountKey, 0);
    chestIndex = GetChestIndex() + 1;
    engine::PlayerPrefs::SetInt(kChestIndexKey, chestIndex);
    actionChestChanged.Raise();
}

// Tells whether a star chest was ever opened, not whether the current one is: SetOpened sets the
// flag and does not clear it for the next chest.
bool StarChestModel::IsOpened() const {
    return engine::PlayerPrefs::GetInt(kOpenedKey, 0) == 1;
}
