/*
 * Routes a grant to the gem, coin, point or booster counter that keeps it and hands that counter's
 * answer back to the caller. Separately, an icon component switches its row of objects so that the
 * one whose position equals the current item is active.
 */
#include "match/boosters/game_items_cv.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "match/boosters/booster_model_cv.h"
#include "match/boosters/data_manager_corvane.h"

bool GameItemsCV::AddItem(GameItemCV item, int count) {
    const int value = static_cast<int>(item);
    switch (item) {
        case GameItemCV::Gems:
            return DataManagerCorvane::Instance().ChangeGemsCount(count);
        case GameItemCV::Coins:
            return DataManagerCorvane::Instance().ChangeCoinsCount(count);
        case GameItemCV::Points:
            return DataManagerCorvane::Instance().ChangePointsCount(count);
        case GameItemCV::Lives:
            engine::log::Warn("GameItemsCV: lives are not granted here");
            return false;
        default:
            break;
    }
    // Turnover (4) becomes booster kind 0 and Add5Cards (10) becomes kind 6. The range test keeps
    // other numbers from being cast to a kind.
    if (value >= static_cast<int>(GameItemCV::Turnover) && value <= static_cast<int>(GameItemCV::Add5Cards))
        return BoosterModelCV::Instance().ChangeCount(static_cast<BoosterTypeCV>(value - 4), count, true);
    engine::log::Error("GameItemsCV: no item {}", value);
    return false;
}

void GameItemsCV::Start() {
    Refresh();
}

void GameItemsCV::SetItem(int item) {
    gameItem = static_cast<GameItemCV>(item);
    Refresh();
}

void GameItemsCV::Refresh() {
    for (std::size_t i = 0; i < objItems.size(); ++i)
        if (objItems[i]) objItems[i]->SetActive(static_cast<int>(i) == static_cast<int>(gameItem));
}
