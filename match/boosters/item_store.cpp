/*
 * Checks the open level count once, at start; 15 still hides it.
 */
#include "match/boosters/item_store.h"

#include "engine/core/game_object.h"
#include "foundation/data/level_data_manager_cv.h"

void ItemStore::Start() {
    gameObject().SetActive(LevelDataManagerCV::Instance().OpenLevelsCount() > kOpenLevels);
}
