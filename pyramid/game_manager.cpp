#include "pyramid/game_manager.h"

#include "engine/core/log.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/boot_order.h"
#include "foundation/time/time_manager.h"
#include "store/promotions/ad_manager.h"

int GameManager::BootOrder() const {
    return boot_order::kGameManager;
}

void GameManager::Awake() {
    instance_ = engine::Handle<GameManager>(this);
    Register(this);
    PanelLinks::setPyramidCanTouch = [](bool touch) {
        if (GameManager* manager = GameManager::instance()) manager->canTouch = touch;
    };
    LevelDataManager::SetGameStartTimes(LevelDataManager::GameStartTimes() + 1);
    AdManager::Create(scene());
    TimeManager::Create();
}

void GameManager::Initialize() {
    engine::log::Warn("GameManager: the pyramid mode is not built yet; no pyramid level is started");
}

void GameManager::ResetData() {
    canTouch = false;
    currentBlueCard = 0;
    GameTables::isEndGame = false;
}
