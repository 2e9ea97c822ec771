/*
 * Routes a granted item to the coins, the lives or BoosterModel by its kind, and separately keeps
 * one picture of objItems active, refreshed on Start and on each SetItem.
 */
#include "rewards/boosters/game_items.h"

#include <climits>
#include <cstdlib>

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/lives/lives_model.h"

void GameItems::AddItem(GameItem item, int count) {
    const int kind = static_cast<int>(item);
    switch (item) {
        case GameItem::Gems:
            DataManager::ChangeGoldCount(count);
            return;
        case GameItem::Coins:
            // INT_MIN has no positive int counterpart, so its absolute value is capped at INT_MAX.
            DataManager::ChangeGoldCount(count == INT_MIN ? INT_MAX : std::abs(count));
            return;
        case GameItem::Lives:
            LivesModel::Instance().AddLives(count);
            return;
        case GameItem::Points:
            return;
        default:
            break;
    }
    if (kind >= static_cast<int>(GameItem::Boost1) && kind <= static_cast<int>(GameItem::Boost10)) {
        // Boost1 is 4 and becomes type 0; Boost10 is 13 and becomes type 9.
        BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(kind - 4), count, true);
        return;
    }
    engine::log::Error("GameItems: no item of kind {}; nothing granted", kind);
}

void GameItems::SetItem(GameItem value) {
    gameItem_ = value;
    Refresh();
}

void GameItems::Start() {
    Refresh();
}

void GameItems::Refresh() {
    const auto shown = static_cast<std::size_t>(gameItem_);
    // An index past the end of the list leaves all pictures hidden.
    for (std::size_t i = 0; i < objItems.size(); ++i) {
        if (auto* picture = objItems[i].Get()) picture->SetActive(i == shown);
    }
}
