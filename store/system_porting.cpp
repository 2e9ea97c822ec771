#include "store/system_porting.h"

#include <cstdint>

#include "engine/storage/preference_store.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_type.h"
#include "store/host_protocol.h"
#include "store/host_requests.h"
#include "store/prefabs/store_prefabs.h"

namespace {

// Base + level as the host's 32-bit code; a level past the end of the range is held there.
int StageCode(int base, int stage) {
    const std::int64_t code = static_cast<std::int64_t>(base) + stage;
    if (code > INT32_MAX || code < INT32_MIN) {
        engine::log::Error("SystemPorting: level {} makes no host code", stage);
        return code > INT32_MAX ? INT32_MAX : INT32_MIN;
    }
    return static_cast<int>(code);
}

void OpenWaitPanel() {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Warn("SystemPorting: no panel manager to show the wait panel on");
        return;
    }
    RegisterStorePrefabs();
    panels->EnterPanel(PanelType::Wait);
}

}  // namespace

void SystemPorting::SendMesseageToAndroid(int msg) {
    CallHost("saveParam", [msg](engine::HostBridge& host) { host.saveParam(msg); });
}

void SystemPorting::SendStatisticsToAndroid(const std::string& msg) {
    engine::log::Info("{}", msg);
    CallHost("sendStatistics", [&msg](engine::HostBridge& host) { host.sendStatistics(msg); });
}

void SystemPorting::OnExchange(const std::string& item, int count) {
    CallHost("onExchange", [&](engine::HostBridge& host) { host.onExchange(item, count); });
}

void SystemPorting::OnUse(const std::string& item, int count) {
    CallHost("onUse", [&](engine::HostBridge& host) { host.onUse(item, count); });
}

void SystemPorting::OnReward(const std::string& item, int count) {
    CallHost("onReward", [&](engine::HostBridge& host) { host.onReward(item, count); });
}

void SystemPorting::OpenGood() {
    SendMesseageToAndroid(kOpenGood);
}
void SystemPorting::OpenShare() {
    SendMesseageToAndroid(kOpenShare);
}
void SystemPorting::OpenExitDialog() {
    SendMesseageToAndroid(kOpenExitDialog);
}

bool SystemPorting::FullScreenAdAllowed() {
    if (DataManager::GetAdsClose()) return false;
    if (LevelDataManager::Instance().OpenLevelsCount() <= 0) return false;
    return engine::PlayerPrefs::GetInt("HaveBoughtGold", 0) == 0;
}

void SystemPorting::OpenFullScreenAd() {
    if (FullScreenAdAllowed()) SendMesseageToAndroid(kOpenFullScreenAd);
}

void SystemPorting::OpenBigAd() {
    OpenFullScreenAd();
}
void SystemPorting::OpenRateDialog() {
    SendMesseageToAndroid(kOpenRateDialog);
}

void SystemPorting::OpenMore() {
    SendMesseageToAndroid(kOpenMore);
    onOpenMore();
}

void SystemPorting::OpenVideoAd() {
    Requests().AskVideo();
    SendMesseageToAndroid(kOpenVideoAd);
    if (isVideoAndStoreTest) engine::Host::Post(std::string(GameHostCallback::kVideoWatched), "");
}

void SystemPorting::Open5Star() {
    SendMesseageToAndroid(kOpen5Star);
}
void SystemPorting::OpenRank() {
    SendMesseageToAndroid(kOpenRank);
}

void SystemPorting::BuyItem(int itemIndex) {
    if (itemIndex < kFirstProduct || itemIndex > kLastProduct) {
        engine::log::Error("SystemPorting: there is no product {} to buy (products are {} to {})", itemIndex,
                           kFirstProduct, kLastProduct);
        return;
    }
    if (!DataManager::isTest) OpenWaitPanel();
    Requests().AskPurchase(itemIndex);
    if (isVideoAndStoreTest)
        engine::Host::Post(std::string(GameHostCallback::kItemBought), std::to_string(itemIndex));
    SendMesseageToAndroid(kBuyItemBase + itemIndex);
}

void SystemPorting::EnterStage(int stage) {
    SendMesseageToAndroid(StageCode(kEnterStageBase, stage));
}
void SystemPorting::WinStage(int stage) {
    SendMesseageToAndroid(StageCode(kWinStageBase, stage));
}
void SystemPorting::LoseStage(int stage) {
    SendMesseageToAndroid(StageCode(kLoseStageBase, stage));
}

HostRequests& SystemPorting::Requests() {
    static HostRequests requests;
    return requests;
}

bool SystemPorting::TakePurchaseRequest(int product) {
    return Requests().TakePurchase(product);
}

bool SystemPorting::TakeVideoRequest() {
    return Requests().TakeVideo();
}

int SystemPorting::OutstandingPurchases(int product) {
    return Requests().OutstandingPurchases(product);
}

bool SystemPorting::VideoRequested() {
    return Requests().VideoRequested();
}

void SystemPorting::ForgetRequests() {
    Requests().Clear();
}

std::string SystemPorting::ToolItemName(int toolIndex) {
    return "tool" + std::to_string(toolIndex + 1);
}
