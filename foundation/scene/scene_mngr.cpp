/*
 * Runs each screen change as a chain of callbacks: a Goto method starts FadeIn, whose end calls a
 * SwapTo method, which starts FadeOut, whose end calls an Arrived method. The next step travels as
 * a member function pointer, so no field says that a switch is under way. The swap works on
 * objLevel and objGame, or hands over to SceneManager when the pyramid mode is on and has the
 * group needed. Until the Arrived step, currentScene still names the screen being left.
 */
#include "foundation/scene/scene_mngr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/avatar/avatar.h"
#include "foundation/core/process_reset.h"
#include "foundation/panels/panel_links.h"
#include "foundation/scene/boot_order.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_manager.h"

CORVANE_RESET_AT_START(SceneMngr::currentScene, SceneMngr::currrentGame);

namespace {

PyramidController* Controller(const char* action) {
    PyramidController* controller = PyramidController::instance();
    if (!controller) engine::log::Error("SceneMngr: no pyramid controller in the scene to {}", action);
    return controller;
}

// In the pyramid mode the switch goes to the pyramid switcher's groups (its level map and its play
// screen) when the scene has them.
SceneManager* PyramidSwitcher(SceneType to) {
    // Null outside the pyramid mode, without a SceneManager, or when the target group is empty;
    // the callers then swap objLevel and objGame instead.
    if (SceneMngr::currrentGame != CurrentGame::SolitairePyramid) return nullptr;
    SceneManager* switcher = SceneManager::instance();
    if (!switcher) return nullptr;
    const auto& group = to == SceneType::Level ? switcher->levelGo : switcher->playGo;
    return group.empty() ? nullptr : switcher;
}

Avatar* Mascot() {
    Avatar* avatar = Avatar::Instance();
    if (!avatar) engine::log::Error("SceneMngr: the scene holds no mascot");
    return avatar;
}

}  // namespace

int SceneMngr::BootOrder() const {
    return boot_order::kSceneMngr;
}

void SceneMngr::Awake() {
    MonoSingleton::Awake();
    EnableEventSystem();
    if (engine::Image* image = imageSceneChange.Get()) image->SetEnabled(true);
    // currentScene is static and outlives any one SceneMngr, so a newly created one has to set it
    // back.
    currentScene = CurrentScene::Level;
    PanelLinks::inGameScene = [] { return currentScene == CurrentScene::Game; };
}

void SceneMngr::EnableEventSystem() {
    if (engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(true);
}

void SceneMngr::DisableEventSystem() {
    if (engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(false);
}

void SceneMngr::GotoSceneGame() {
    engine::log::Info("########GotoSceneGame");
    FadeIn("the game", &SceneMngr::SwapToGame);
}

void SceneMngr::GotoSceneLevel() {
    engine::log::Info("########GotoSceneLevel");
    // The mascot is reset before the fade is tried, so this happens even when the switch is then
    // refused.
    if (Avatar* avatar = Mascot()) avatar->DoInit();
    if (!FadeIn("the level scene", &SceneMngr::SwapToLevel)) return;
    // The pyramid level is cleared as the fade-in begins, not at the swap; a switch that was
    // refused leaves it untouched.
    if (currrentGame == CurrentGame::SolitairePyramid)
        if (PyramidController* controller = Controller("reset")) controller->ResetData();
}

bool SceneMngr::FadeIn(const char* request, void (SceneMngr::*then)()) {
    engine::Image* image = imageSceneChange.Get();
    if (!image) {
        engine::log::Error("SceneMngr: no fade image in the scene; the switch to {} is not made", request);
        return false;
    }
    image->gameObject().SetActive(true);
    // Starts from transparent whatever alpha an earlier fade left, so a request made during a
    // switch begins its own fade from 0.
    image->SetColor(engine::Color(0, 0, 0, 0));
    // The callback holds a handle instead of `this`: if SceneMngr is destroyed during the fade,
    // the chain simply ends.
    engine::Handle<SceneMngr> self(this);
    engine::DoFade(*image, 1, kFadeSeconds).OnComplete([self, then] {
        if (SceneMngr* mngr = self.Get()) (mngr->*then)();
    });
    return true;
}

void SceneMngr::FadeOut(void (SceneMngr::*then)()) {
    engine::Image* image = imageSceneChange.Get();
    // If the image has gone since the fade-in, `then` is not called and currentScene keeps its old
    // value.
    if (!image) return;
    engine::Handle<SceneMngr> self(this);
    engine::DoFade(*image, 0, kFadeSeconds).OnComplete([self, then] {
        if (SceneMngr* mngr = self.Get()) (mngr->*then)();
    });
}

// A missing group is logged and the rest of the swap goes on.
void SceneMngr::SetGroupActive(const engine::Handle<engine::GameObject>& group, bool active,
                               const char* name) {
    if (engine::GameObject* object = group.Get())
        object->SetActive(active);
    else
        engine::log::Error("SceneMngr: the scene gave no {} group", name);
}

// Going to the game hides the level scene before it shows the game; activating the game group is what
// starts the match mode's level.
void SceneMngr::SwapToGame() {
    FadeOut(&SceneMngr::ArrivedInGame);
    if (SceneManager* switcher = PyramidSwitcher(SceneType::Play)) {
        SetGroupActive(objLevel, false, "level scene");
        // nowScene is passed by value as the screen to leave, before LoadScene1 overwrites it with
        // the target. The mask stays off because the black image already covers the change.
        switcher->LoadScene1(switcher->nowScene, SceneType::Play, false);
        return;
    }
    SetGroupActive(objLevel, false, "level scene");
    SetGroupActive(objGame, true, "game");
    // Reached in the pyramid mode only when PyramidSwitcher gave nothing; otherwise the switcher's
    // own entry to Play calls Initialize, and the early return above keeps the level from being
    // started twice.
    if (currrentGame == CurrentGame::SolitairePyramid)
        if (PyramidController* controller = Controller("start a level")) controller->Initialize();
}

void SceneMngr::ArrivedInGame() {
    // FadeOut only makes the image transparent; its object is switched off here.
    if (engine::Image* image = imageSceneChange.Get()) image->gameObject().SetActive(false);
    if (Avatar* avatar = Mascot()) avatar->DoShowUp();
    currentScene = CurrentScene::Game;
}

// Going back shows the level scene before it hides the game; activating the level group starts the menu.
// In the pyramid mode the pyramid level map takes the level scene's place.
void SceneMngr::SwapToLevel() {
    FadeOut(&SceneMngr::ArrivedInLevel);
    // objLevel is left alone on this path, since the switcher shows its own level group.
    if (SceneManager* switcher = PyramidSwitcher(SceneType::Level)) {
        SetGroupActive(objGame, false, "game");
        switcher->LoadScene1(switcher->nowScene, SceneType::Level, false);
        return;
    }
    SetGroupActive(objLevel, true, "level scene");
    SetGroupActive(objGame, false, "game");
}

void SceneMngr::ArrivedInLevel() {
    if (engine::Image* image = imageSceneChange.Get()) image->gameObject().SetActive(false);
    currentScene = CurrentScene::Level;
}
