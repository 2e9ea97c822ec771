/*
 * Hands the sale of one fixed product to the host and closes the offer; the tap on the icon is
 * what opens the panel.
 */
#include "store/shops/panel_ball_cat_gift.h"

#include "foundation/scene/pyramid_controller.h"
#include "foundation/scene/scene_manager.h"
#include "foundation/scene/scene_mngr.h"
#include "store/shops/shop_actions.h"
#include "store/system_porting.h"

void PanelBallCatGift::Buy() {
    // Buying closes through Exit as well, so the pyramid rule below applies to a purchase too.
    Exit();
    SystemPorting::BuyItem(kProduct);
}

// Closing the offer on the pyramid play screen ends the pyramid level.
void PanelBallCatGift::Exit() {
    shop::ExitPanel();
    SceneManager* switcher = SceneManager::instance();
    if (switcher && switcher->nowScene == SceneType::Play &&
        SceneMngr::currrentGame == CurrentGame::SolitairePyramid)
        if (PyramidController* pyramid = PyramidController::instance()) pyramid->Fail();
}

void BallCatGiftIcon::Enter() {
    shop::PlayButtonSound();
    shop::EnterPanel(PanelType::SweetGift);
}
