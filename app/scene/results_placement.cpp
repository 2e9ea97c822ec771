#include "app/scene/screens.h"
#include "engine/core/log.h"
#include "match/board/corvane.h"
#include "match/results/game_ui_controller.h"
#include "match/results/panel_continue.h"
#include "match/results/panel_tool_unlock.h"
#include "match/results/results_prefabs.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "rewards/wheel/ui_win_moves_wheel.h"
#include "rewards/wheel/wheel_prefab.h"
#include "store/notify/system_notify.h"

namespace app {

// The in-play display on the game screen, the panels of a level's end and of the rewards they pay, and
// the video rewards those panels ask for.
void PlaceLevelResults(engine::GameObject& game, engine::GameObject& /*managers*/) {
    BuildGameUIController(game);
    RegisterResultsPrefabs();
    RegisterRewardPopupPrefab();
    RegisterWinMovesWheelPrefab();

    UIWinMovesWheel::addCardsToStock = [](int count) {
        Corvane* board = Corvane::Instance();
        if (board == nullptr || board->isFinish) {
            engine::log::Error("extra-cards wheel: no level running to add {} cards to", count);
            return;
        }
        board->AddCardsToLeftCards(count);
    };
    SystemNotify::SetVideoRewardHandler(PanelContinue::kVideoBonusType,
                                        [] { PanelContinue::OnVideoWatched(); });
    SystemNotify::SetVideoRewardHandler(PanelToolUnLock::kVideoBonusType,
                                        [] { PanelToolUnLock::OnVideoWatched(); });
}

}  // namespace app
