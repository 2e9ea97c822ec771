/*
 * Turns the game's wishes into calls on the Android host, most of them a single integer code
 * passed to saveParam. Shares, videos and purchases are first noted in one shared HostRequests
 * book, and a later host answer is matched against it through the Take methods. Changes to the
 * outstanding purchases are written to the preference store, and RestoreRequests has to run at the
 * game's start to bring them back into memory. No call reports whether the host received it, so
 * callers carry on either way.
 */
#include "store/system_porting.h"

#include <cstdint>

#include "engine/time/device_clock.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_type.h"
#include "store/host_protocol.h"
#include "store/host_requests.h"
#include "store/prefabs/store_prefabs.h"

CORVANE_RESET_AT_START(SystemPorting::androidPkg, SystemPorting::onOpenMore,
                       SystemPorting::isVideoAndStoreTest);

// Every set of the current level goes to the host, for the whole run (the signal keeps this listener
// through a process reset).
[[maybe_unused]] static const bool kReportsTheCurrentLevel = [] {
    LevelDataManager::currentLevelSet.Connect([](int level) { SystemPorting::SetCurrentLevel(level); })
        .Release();
    // The value is never read; it gives the static an initialiser, which is what makes the
    // connection.
    return true;
}();

namespace {

// Base + level as the host's 32-bit code; a level past the end of the range is held there.
int StageCode(int base, int stage) {
    // Added in 64 bits, because base 20000 plus level 2147483647 would overflow an int; that sum
    // is held at INT32_MAX. An ordinary win of level 12 gives 30000 + 12 = 30012.
    const std::int64_t code = static_cast<std::int64_t>(base) + stage;
    if (code > INT32_MAX || code < INT32_MIN) {
        engine::log::Error("SystemPorting: level {} makes no host code", stage);
        return code > INT32_MAX ? INT32_MAX : INT32_MIN;
    }
    return static_cast<int>(code);
}

std::int64_t NowTicks() {
    // With no clock installed every reading is 0, so a purchase both asked and checked that way
    // has age 0 and counts as under way.
    const engine::DeviceClock* clock = engine::DeviceClock::Installed();
    return clock != nullptr ? clock->Now().ticks() : 0;
}

void OpenWaitPanel() {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Warn("SystemPorting: no panel manager to show the wait panel on");
        return;
    }
    // Registered before the panel is entered, so that the store's prefabs are known when the
    // manager is asked for it.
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
    // CallHost runs the lambda before it returns, so capturing by reference is enough; a lambda
    // kept for later would need copies.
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
    // Noted before the message leaves, so that even an immediate answer finds a request to settle.
    Requests().AskShare();
    SendMesseageToAndroid(kOpenShare);
}
void SystemPorting::OpenExitDialog() {
    SendMesseageToAndroid(kOpenExitDialog);
}

bool SystemPorting::FullScreenAdAllowed() {
    if (DataManager::GetAdsClose()) return false;
    if (LevelDataManager::Instance().OpenLevelsCount() <= 0) return false;
    // A missing key reads as 0, so a new player counts as one who never bought.
    return engine::PlayerPrefs::GetInt("HaveBoughtGold", 0) == 0;
}

void SystemPorting::OpenFullScreenAd() {
    if (FullScreenAdAllowed()) SendMesseageToAndroid(kOpenFullScreenAd);
}

// Same code and same conditions as the full-screen ad; the host cannot tell the two apart.
void SystemPorting::OpenBigAd() {
    OpenFullScreenAd();
}
void SystemPorting::OpenRateDialog() {
    SendMesseageToAndroid(kOpenRateDialog);
}

void SystemPorting::OpenMore() {
    SendMesseageToAndroid(kOpenMore);
    // Raised even when the host is missing or its call failed, since CallHost swallows both.
    onOpenMore();
}

void SystemPorting::OpenVideoAd() {
    Requests().AskVideo();
    SendMesseageToAndroid(kOpenVideoAd);
    // Stands in for the host's answer. It comes after AskVideo, so the posted callback has a
    // request to settle.
    if (isVideoAndStoreTest) engine::Host::Post(std::string(GameHostCallback::kVideoWatched), "");
}

void SystemPorting::Open5Star() {
    SendMesseageToAndroid(kOpen5Star);
}
void SystemPorting::OpenRank() {
    SendMesseageToAndroid(kOpenRank);
}

void SystemPorting::BuyItem(int itemIndex) {
    // Checked before anything else, so a refused index such as 0 or 31 opens no panel and leaves
    // no request behind.
    if (itemIndex < kFirstProduct || itemIndex > kLastProduct) {
        engine::log::Error("SystemPorting: there is no product {} to buy (products are {} to {})", itemIndex,
                           kFirstProduct, kLastProduct);
        return;
    }
    // Has to come before AskPurchase, which would otherwise note a second request. Only the piggy
    // is held back; other products may be asked for again while one is outstanding.
    if (itemIndex == kPiggyProduct && PurchaseUnderWay(itemIndex)) {
        engine::log::Warn("SystemPorting: the piggy's purchase is under way; not asked again");
        return;
    }
    if (!DataManager::isTest) OpenWaitPanel();
    // The purchase is noted before the host hears of it, so a confirmation can be matched however
    // soon it comes. Product 7 then goes out as code 50 + 7 = 57.
    Requests().AskPurchase(itemIndex, NowTicks());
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
    static HostRequests requests = [] {
        HostRequests book;
        // The hook calls Requests() again, which is allowed only once the static below is built;
        // firing it inside this initialiser would re-enter the initialisation.
        book.onPurchasesChanged = [] {
            engine::PlayerPrefs::SetString(kPendingPurchasesKey, Requests().SavePurchases());
        };
        return book;
    }();
    // A new run starts with no request in memory (the stored ones come back through RestoreRequests).
    [[maybe_unused]] static const bool registered = process_reset::OnReset([] { requests.Clear(); });
    return requests;
}

void SystemPorting::RestoreRequests() {
    HostRequests& requests = Requests();
    // Emptied first, so that loading does not add to requests already in memory. Clearing must
    // leave the stored text alone, because the next step reads it.
    requests.Clear();
    const int dropped = requests.LoadPurchases(engine::PlayerPrefs::GetString(kPendingPurchasesKey));
    if (dropped > 0)
        engine::log::Error("SystemPorting: {} stored purchase requests were unreadable and are forgotten",
                           dropped);
    if (!requests.purchases().empty())
        engine::log::Info("SystemPorting: {} purchases still wait for the host", requests.purchases().size());
}

bool SystemPorting::PurchaseUnderWay(int product) {
    const std::optional<std::int64_t> asked = Requests().LastAsked(product);
    if (!asked) return false;
    // Asked 100 seconds ago, the purchase is still under way; at exactly 120 seconds it no longer
    // is, and the piggy may be asked for again.
    const std::int64_t age = NowTicks() - *asked;
    // A time ahead of the clock (the clock was set back) does not hold the purchase up for ever.
    return age >= 0 && age < static_cast<std::int64_t>(kPurchaseAnswerSeconds * engine::kTicksPerSecond);
}

// One request pays once: asked once and confirmed twice, a product gives true the first time and
// false the second.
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

// Indexes count from 0 and names from 1. The index is not checked here, so callers keep it within
// 0 to 7.
std::string SystemPorting::ToolItemName(int toolIndex) {
    return "tool" + std::to_string(toolIndex + 1);
}
