#include "store/shops/panel_ball_cat_gift.h"

#include "store/shops/shop_actions.h"
#include "store/system_porting.h"

void PanelBallCatGift::Buy() {
    Exit();
    SystemPorting::BuyItem(kProduct);
}

// The pyramid mode's fail sequence after closing belongs to a mode this scene does not play.
void PanelBallCatGift::Exit() {
    shop::ExitPanel();
}

void BallCatGiftIcon::Enter() {
    shop::PlayButtonSound();
    shop::EnterPanel(PanelType::SweetGift);
}
