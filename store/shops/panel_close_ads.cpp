/*
 * Hides the close button on entry and brings it back from a timer, while the purchase itself is
 * left to the host.
 */
#include "store/shops/panel_close_ads.h"

#include "store/shops/shop_actions.h"
#include "store/system_porting.h"

void PanelCloseAds::OnEnter() {
    PanelBase::OnEnter();
    // Hidden at each opening, since the last one may have left the button showing.
    if (auto* button = exitButton.Get()) button->SetActive(false);
    // An earlier opening's timer would show the close button too soon.
    CancelInvoke("ShowExit");
    Invoke("ShowExit", kExitDelaySeconds, [this] { ShowExit(); });
}

void PanelCloseAds::CloseAds() {
    shop::PlayButtonSound();
    SystemPorting::BuyItem(kProduct);
}

void PanelCloseAds::Exit() {
    shop::ExitPanel();
}

void PanelCloseAds::ShowExit() {
    if (auto* button = exitButton.Get()) button->SetActive(true);
}
