/*
 * Gives up the running level after a confirmation and changes the avatar's mood on the way. OK
 * picks the pyramid or the match board by the current game, ends that play and leaves through
 * Exit, which Cancel and QuitLevel also use. The panel keeps no state of its own and tests the
 * singleton pointers for null before using them.
 */
#include "match/results/panel_quit_level.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_mngr.h"
#include "match/board/corvane.h"

void PanelQuitLevel::OnEnter() {
    PanelBase::OnEnter();
    if (Avatar* avatar = Avatar::Instance()) avatar->DoFear2(true);
}

void PanelQuitLevel::OK() {
    Corvane* board = Corvane::Instance();
    PyramidController* pyramid =
        SceneMngr::currrentGame == CurrentGame::SolitairePyramid ? PyramidController::instance() : nullptr;
    if (pyramid) {
        pyramid->RecycleAllCard();
        pyramid->Fail();
    } else if (board == nullptr) {
        engine::log::Error("PanelQuitLevel: no level to give up");
    } else {
        board->Clear();
        if (Avatar* avatar = Avatar::Instance()) avatar->DoSad2(true);
        UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
    }
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    Exit();
}

void PanelQuitLevel::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
    if (Avatar* avatar = Avatar::Instance()) avatar->DoIdle();
}

// The panel is told to close first, and the scene switch follows 0.4 seconds later.
engine::Routine PanelQuitLevel::QuitLevel() {
    Exit();
    co_await engine::Wait(0.4f);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}
