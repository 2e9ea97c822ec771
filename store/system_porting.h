#pragma once
// The game's calls to the Android host. Every request to the host leaves through here and is
// fire-and-forget: the host answers, where it answers at all, later through the callbacks of the scene
// object "SystemNotify". The host may be missing or may fail (a desktop run without a stand-in, a host
// class without the method): every call then goes on as if it had been made.
//
// The level-progress store, built before this module, announces every set of the current level; the
// bridge reports each to the host (SetCurrentLevel) from the start of the program.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/host/host.h"

class HostRequests;

class SystemPorting {
  public:
    // The application's own id; the promotion lists skip entries with it.
    static constexpr std::string_view package = "fernquill";
    // The host class every call addresses.
    static inline std::string androidPkg = "fernquill.Game";
    // Raised after the more-games request; nothing listens.
    static inline engine::Signal<> onOpenMore;

    // The host's message codes (saveParam).
    static constexpr int kOpenGood = 0;
    static constexpr int kOpenShare = 1;
    static constexpr int kOpenExitDialog = 2;
    static constexpr int kOpenFullScreenAd = 3;
    static constexpr int kOpenRateDialog = 6;
    static constexpr int kOpenMore = 7;
    static constexpr int kOpenVideoAd = 8;
    static constexpr int kCardBonusEmptiedAgain = 9;  // the pyramid card-bonus meter, second time or later
    static constexpr int kOpenOfferwall = 10;
    static constexpr int kOpen5Star = 30;
    static constexpr int kOpenRank = 101;
    static constexpr int kBuyItemBase = 50;  // + product 1 to 30
    static constexpr int kEnterStageBase = 20000;
    static constexpr int kWinStageBase = 30000;
    static constexpr int kLoseStageBase = 40000;
    static constexpr int kFirstProduct = 1;
    static constexpr int kLastProduct = 30;
    static constexpr int kPiggyProduct = 15;

    // Developer switch (with DataManager::isTest, which spares a purchase the wait panel); nothing sets it
    // and it stays off in a release: purchases and videos are granted without the host.
    static inline bool isVideoAndStoreTest = false;

    // The primitives.
    static void SendMesseageToAndroid(int msg);
    // The event also goes to the log first, so the log holds it even without a host.
    static void SendStatisticsToAndroid(const std::string& msg);
    // Which level is being played or is about to be; also when it did not change.
    static void SetCurrentLevel(int level) {
        CallHost("setCurrentLevel", [level](engine::HostBridge& host) { host.setCurrentLevel(level); });
    }
    // Items bought with coins, items used, items received.
    static void OnExchange(const std::string& item, int count);
    static void OnUse(const std::string& item, int count);
    static void OnReward(const std::string& item, int count);

    static void OpenGood();
    static void OpenShare();
    static void OpenExitDialog();
    // Sent only while ads are not removed, at least one level is open and the player never bought.
    static void OpenFullScreenAd();
    static void OpenBigAd();
    static bool FullScreenAdAllowed();
    static void OpenRateDialog();
    static void OpenMore();
    static void OpenVideoAd();
    static void Open5Star();
    static void OpenRank();
    // Opens the wait panel, then asks the host for product 1 to 30 (any other is refused with an error).
    static void BuyItem(int itemIndex);
    static void EnterStage(int stage);
    static void WinStage(int stage);
    static void LoseStage(int stage);

    // The requests the host may answer: a confirmed purchase, a completed share or a watched video is
    // honoured only when it settles one of ours. Each Take settles one request and says whether there was
    // one. Outstanding purchases are kept in the preference store under kPendingPurchasesKey from the
    // moment they are asked until the host confirms them, so a confirmation after a restart still pays.
    static constexpr std::string_view kPendingPurchasesKey = "host_pending_purchases";
    // How long a purchase is taken to be under way in the host's store: the piggy, whose goods depend on
    // what it holds, is not asked for again within it.
    static constexpr double kPurchaseAnswerSeconds = 120;
    static bool TakePurchaseRequest(int product);
    static bool TakeVideoRequest();
    static int OutstandingPurchases(int product);
    static bool VideoRequested();
    static HostRequests& Requests();
    // Forgets every request in memory (the stored purchases stay).
    static void ForgetRequests();
    // Reads the stored outstanding purchases back (the game's start); videos and shares start afresh.
    static void RestoreRequests();
    // A purchase of the product is outstanding and was asked less than kPurchaseAnswerSeconds ago.
    static bool PurchaseUnderWay(int product);

    // "tool1" to "tool7" for tools 0 to 6, "tool8" for the undo count (tool index 7).
    static std::string ToolItemName(int toolIndex);

  private:
    // The one way to the host: a missing host or any failure of its call is dropped (a failure with a
    // warning: the host is there but broke).
    template <class Call>
    static void CallHost(std::string_view method, Call&& call) {
        engine::HostBridge* host = engine::Host::Get();
        if (host == nullptr) {
            engine::log::Debug("SystemPorting: no host for {}", method);
            return;
        }
        try {
            call(*host);
        } catch (const std::exception& e) {
            engine::log::Warn("SystemPorting: {} failed: {}", method, e.what());
        } catch (...) {
            engine::log::Warn("SystemPorting: {} failed", method);
        }
    }
};
