#pragma once
// The game in the headless world with the reward popup's builder at hand, and the steps a store test
// takes: a purchase asked for and confirmed by the host, a video asked for and watched.
#include <string>

#include "engine/host/recording_host.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/popup/panel_bonus_get.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "store/extra_coins.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/support/headless_world.h"

namespace store_test {

class StoreWorld {
  public:
    // inLevelScene: past the title into the level scene, as a player goes.
    explicit StoreWorld(bool inLevelScene = false) {
        SystemPorting::ForgetRequests();
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = 0;
        ExtraCoins::extraCoins = 0;
        if (inLevelScene) {
            enteredLevelScene = world.EnterLevelScene();
        } else {
            world.Start();
        }
        world.Step();
        RegisterRewardPopupPrefab();
        world.host().Clear();
    }

    PanelManager& panels() { return *PanelManager::instance(); }
    // The top panel of the first framework.
    std::string TopPanel() {
        const auto names = panels().OpenPanelNames();
        return names.empty() ? "" : names.back();
    }
    // Closes every first-framework panel at once.
    void CloseAll() { panels().OnLoadScene(); }

    // The host answers a callback; it arrives at the next frame.
    void HostSays(std::string_view method, const std::string& text) {
        world.host().Inject(std::string(method), text);
        world.Step();
    }
    void Buy(int product) {
        SystemPorting::BuyItem(product);
        HostSays(GameHostCallback::kItemBought, std::to_string(product));
    }
    void WatchVideo(int type) {
        SystemNotify::videoBonusType = type;
        SystemPorting::OpenVideoAd();
        HostSays(GameHostCallback::kVideoWatched, "");
    }
    // The vector the reward popup showed last; all zero when it never opened.
    PanelBonusGet::RewardVector Popup() {
        auto* popup = dynamic_cast<PanelBonusGet*>(panels().GetPanel(PanelType::BonusGet));
        return popup != nullptr ? popup->shownBonus() : PanelBonusGet::RewardVector{};
    }

    testing_support::HeadlessWorld world;
    bool enteredLevelScene = false;
};

}  // namespace store_test
