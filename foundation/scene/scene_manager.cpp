/*
 * Switches between groups of scene objects by hiding one group, showing another and then running
 * the entry work of the screen that was reached. LoadScene1 records the target in nowScene and
 * leaves the rest to the OnLoadScene routine, so nowScene can be ahead of what is visible. Entry
 * to Level prepares the level map, while entry to Play starts the pyramid controller, the music
 * and the play count. Objects are reached through handles that are looked up at each use, and a
 * destroyed one is skipped or logged.
 */
#include "foundation/scene/scene_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/pyramid_controller.h"

CORVANE_RESET_AT_START(SceneManager::playScreenStarted);

namespace {

constexpr const char* kBackFromFeedRate = "BackFromFeedRate";

void SetAll(std::vector<engine::Handle<engine::GameObject>>& group, bool active) {
    for (auto& object : group)
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

PyramidController* Controller() {
    PyramidController* controller = PyramidController::instance();
    if (!controller) engine::log::Error("SceneManager: no pyramid controller in the scene");
    return controller;
}

}  // namespace

void SceneManager::Awake() {
    instance_ = engine::Handle<SceneManager>(this);
    // The lambda holds no pointer to this object: it looks the manager up at each call and answers
    // false once there is none.
    PanelLinks::pyramidPlayScreen = [] {
        const SceneManager* manager = SceneManager::instance();
        return manager && manager->nowScene == SceneType::Play;
    };
}

void SceneManager::Start() {
    SetSecneType();
}

bool SceneManager::FirstActive(const std::vector<engine::Handle<engine::GameObject>>& group) {
    if (group.empty()) return false;
    const engine::GameObject* first = group.front().Get();
    return first && first->activeInHierarchy();
}

// Play is tested last, so it wins when the first objects of both groups are active. With neither
// active nowScene keeps its value.
void SceneManager::SetSecneType() {
    if (FirstActive(levelGo)) nowScene = SceneType::Level;
    if (FirstActive(playGo)) nowScene = SceneType::Play;
}

std::vector<engine::Handle<engine::GameObject>>* SceneManager::Group(SceneType type) {
    switch (type) {
        case SceneType::Main:
            return &mainGo;
        case SceneType::Level:
            return &levelGo;
        case SceneType::Play:
            return &playGo;
        case SceneType::Feed:
            return &fishGo;
    }
    return nullptr;
}

void SceneManager::LoadScene1(SceneType fromScene, SceneType toScene, bool showMask) {
    nowScene = toScene;
    StartCoroutine(OnLoadScene(fromScene, toScene, showMask));
}

engine::Routine SceneManager::OnLoadScene(SceneType fromScene, SceneType toScene, bool showMask) {
    if (PanelManager* panels = PanelManager::instance()) panels->OnLoadScene();
    if (engine::GameObject* mask = loadingMask.Get()) mask->SetActive(showMask);

    // Hiding comes before showing, so a switch from a group to itself still ends with that group
    // visible.
    if (auto* from = Group(fromScene)) SetAll(*from, false);
    if (fromScene == SceneType::Play)
        if (PyramidController* controller = Controller()) controller->ResetData();

    if (auto* to = Group(toScene)) SetAll(*to, true);
    if (toScene == SceneType::Level) {
        // The level map is prepared only after the frame that activated its group has ended.
        co_await engine::EndOfFrame();
        EnterLevelMap();
    } else if (toScene == SceneType::Play) {
        EnterPlay();
    }

    // The stored flag goes from 0 to 1 on the first return from Feed to Level, so later returns,
    // in later runs too, do not ask for the rating panel.
    if (fromScene == SceneType::Feed && toScene == SceneType::Level &&
        engine::PlayerPrefs::GetInt(kBackFromFeedRate, 0) == 0) {
        engine::PlayerPrefs::SetInt(kBackFromFeedRate, 1);
        if (PanelManager* panels = PanelManager::instance())
            panels->EnterPanel(PanelType::UIRateUS);
        else
            engine::log::Error("SceneManager: no panel manager to open the rating prompt");
    }

    // The mask stays for two more seconds after the entry work, and its handle is looked up again
    // because the object may have gone during the wait.
    co_await engine::Wait(kMaskSeconds);
    if (engine::GameObject* mask = loadingMask.Get()) mask->SetActive(false);
}

void SceneManager::EnterLevelMap() {
    engine::GameObject* holder = levelGo.size() >= 2 ? levelGo[1].Get() : nullptr;
    PyramidLevelMap* map = holder ? holder->GetComponent<PyramidLevelMap>() : nullptr;
    if (!map) {
        engine::log::Error("SceneManager: the level-map group's second object carries no level map");
        return;
    }
    map->Init();
}

void SceneManager::EnterPlay() {
    if (PyramidController* controller = Controller()) controller->Initialize();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(MusicName::BGM);
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.AddOneLevelPlayTimes(levels.CurrentLevel());
    // Raised last, when the controller has been told to start the level and the play has been
    // counted.
    playScreenStarted();
}
