/*
 * Settles a lost play when the panel opens, then lets its buttons lead out. OnEnter sends the loss
 * report under the DataManager::isEndGame flag, while the life and the failure counters are
 * handled at each opening. Level and score are read from LevelDataManager, so the final score has
 * to be stored there before the panel is entered. ContinueToLevelScene closes the panel, queues
 * the next play through LevelSceneLinks and switches scene, in that order.
 */
#include "match/results/ui_failed.h"

#include "match/results/game_ui_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/pref_keys.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/level_scene_links.h"
#include "foundation/scene/scene_mngr.h"
#include "localisation/multi_language.h"
#include "rewards/lives/lives_model.h"
#include "store/system_porting.h"

using engine::PlayerPrefs;

namespace {

void Effect(std::string_view name) {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

constexpr float kContinueBesidePassX = 110;

void AddOne(const char* key) {
    PlayerPrefs::SetInt(key, SaturatingSum(PlayerPrefs::GetInt(key), 1));
}

}  // namespace

void UIFailed::OnEnter() {
    UIBasePanel::OnEnter();
    Effect("Fail");
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    // One report per lost play: the result of a play is sent once, whichever way the panel is reached.
    if (!DataManager::isEndGame) {
        // Raised before the two calls below, so that a second entry during them would already find
        // the play reported.
        DataManager::isEndGame = true;
        SystemPorting::LoseStage(level);
        // The mode counts its own failures once per lost play too.
        GameUIController::ShowGameFail1(false);
    } else {
        engine::log::Info("UIFailed: the result of this play was already reported");
    }
    if (auto* t = textLevel.Get()) {
        t->SetText(MultiLanguage::GetLanguageStringById(89) + " " + std::to_string(level));
        MultiLanguage::SetFont(*t);
    }
    if (auto* t = textScore.Get()) {
        t->SetText(std::to_string(levels.CurrentScore()));
        MultiLanguage::SetFont(*t);
    }
    // Continue sits beside Pass, or alone in the middle.
    const bool canPass = CanPassLevel(level);
    if (auto* pass = objPass.Get()) pass->SetActive(canPass);
    if (auto* next = objContinue.Get()) {
        // Moves x alone: 110 when Pass is offered, 0 when it is not. The y set by the layout is
        // kept.
        engine::RectTransform& rect = engine::RectTransform::Of(*next);
        rect.SetAnchoredPosition({canPass ? kContinueBesidePassX : 0.0f, rect.anchoredPosition().y});
    }
    SystemPorting::OpenBigAd();
    AddOne("FailCount");
    AddOne("SaleOffPack");
    // A refusal is a normal outcome here: it is logged, and the loss is still counted below.
    if (!LivesModel::Instance().SubtracALife())
        engine::log::Info("UIFailed: no life taken (none left or unlimited)");
    LevelDataManager::SetGameFailedTimes(LevelDataManager::GameFailedTimes() + 1);
    levels.SaveFailed();
}

void UIFailed::OnButtonToMapTaped() {
    Effect("button_taped");
    // Unlike the continue button, this one queues no play before it goes to the level scene.
    OnCloseAnimationFinshied();
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}

void UIFailed::OnButtonShareTaped() {
    Effect("button_taped");
    SystemPorting::OpenShare();
}

// The level > 0 test comes before the lookup, so level 0 is refused without asking
// LevelDataManager. In the Corvane game, level 5 is offered until it has been passed; a lost
// replay of it afterwards shows no Pass.
bool UIFailed::CanPassLevel(int level) {
    return SceneMngr::currrentGame == CurrentGame::Corvane && level > 0 &&
           !LevelDataManager::Instance().IsLevelPassed(level);
}

void UIFailed::OnButtonPassTaped() {
    Effect("button_taped");
    if (PanelManager* panels = PanelManager::instance()) {
        panels->EnterPanel(PanelType::PassVideo);
    } else {
        engine::log::Error("UIFailed: no panel manager for the pass-level video");
    }
}

void UIFailed::OnButtonContinueTaped() {
    Effect("button_taped");
    ContinueToLevelScene();
}

void UIFailed::ContinueToLevelScene() {
    OnCloseAnimationFinshied();
    // The hook may be unset, so it is tested before the call. It runs ahead of the scene switch so
    // that the request is in place when the level scene takes over; without it the player still
    // gets there, with nothing queued.
    if (LevelSceneLinks::setNextActionPopUpPlayPanel) {
        LevelSceneLinks::setNextActionPopUpPlayPanel();
    } else {
        engine::log::Error("UIFailed: no level-scene menu to start the next play");
    }
    if (SceneMngr* scenes = SceneMngr::Instance()) {
        scenes->GotoSceneLevel();
    } else {
        engine::log::Error("UIFailed: no scene switch to return to the level scene");
    }
}
