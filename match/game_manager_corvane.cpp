#include "match/game_manager_corvane.h"

#include "match/boosters/game_items_cv.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "match/boosters/data_manager_corvane.h"

GameManagerCorvane& GameManagerCorvane::Create(engine::Scene& scene) {
    if (GameManagerCorvane* existing = Instance()) return *existing;
    engine::GameObject* object = scene.CreateObject("GameManager");
    return *object->AddComponent<GameManagerCorvane>();
}

int GameManagerCorvane::StartLevelSetting() {
    const auto text = engine::Settings::Find("start_level");
    if (!text || text->empty()) return 0;
    int level = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, level);
    if (ec != std::errc() || ptr != end || level < 1 || level > kStartLevelMax) {
        engine::log::Error("start_level must be a level from 1 to {}, not \"{}\"; ignored", kStartLevelMax,
                           *text);
        return 0;
    }
    return level;
}

void GameManagerCorvane::Start() {
    const int level = StartLevelSetting();
    if (level == 0) return;
    // After the boot's own first frame, so the scene switcher has started.
    Invoke("StartLevel", 0, [level] {
        SceneMngr* mngr = SceneMngr::Instance();
        if (!mngr) {
            engine::log::Error("start_level {}: no scene switcher; the level is not started", level);
            return;
        }
        engine::log::Info("start_level: going straight to level {}", level);
        LevelDataManager::Instance().SetCurrentLevel(level);
        mngr->GotoSceneGame();
    });
}

void GameManagerCorvane::Update() {
    if (engine::Input::GetDeveloperKeyDown(engine::Key::A))
        GameItemsCV::AddItem(GameItemCV::Gems, kDeveloperGems);
}
