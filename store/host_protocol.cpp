/*
 * Builds the texts of two numbered statistics events and fills the table that describes the game's
 * codes and callbacks to the engine's host. The codes come from SystemPorting and the callback
 * names from GameHostCallback, whose constants SystemNotify also compares against, so both ends
 * stay in step.
 */
#include "store/host_protocol.h"

#include "store/system_porting.h"

std::string StatisticsEvent::VideoWatched(int videoBonusType) {
    return "video_watched_" + std::to_string(videoBonusType);
}

// Tools count from 0 in the code but from 1 in the event: tool 0 bought three at a time gives
// "BuyTool1_3".
std::string StatisticsEvent::BuyTool(int toolIndex, int count) {
    return "BuyTool" + std::to_string(toolIndex + 1) + "_" + std::to_string(count);
}

engine::HostProtocol GameHostProtocol() {
    using S = SystemPorting;
    using Name = engine::HostProtocol::CodeName;
    engine::HostProtocol protocol;
    // An entry holds the first code, the last code and the base of a range; a lone code is a range
    // of one whose base is itself.
    const auto single = [](int code, const char* name) { return Name{code, code, code, name}; };
    // The stage ranges adjoin: EnterStage ends one below the base of WinStage, and WinStage one
    // below that of LoseStage. Moving a base therefore moves the end of the range before it.
    // LoseStage has no range after it here and gets 10000 codes.
    protocol.codeNames = {
        single(S::kOpenGood, "OpenGood"),
        single(S::kOpenShare, "OpenShare"),
        single(S::kOpenExitDialog, "OpenExitDialog"),
        single(S::kOpenFullScreenAd, "OpenFullScreenAd"),
        single(S::kOpenRateDialog, "OpenRateDialog"),
        single(S::kOpenMore, "OpenMore"),
        single(S::kOpenVideoAd, "OpenVideoAd"),
        single(S::kCardBonusEmptiedAgain, "card bonus emptied again"),
        single(S::kOpenOfferwall, "offerwall"),
        single(S::kOpen5Star, "Open5Star"),
        single(S::kOpenRank, "OpenRank"),
        Name{S::kBuyItemBase + S::kFirstProduct, S::kBuyItemBase + S::kLastProduct, S::kBuyItemBase,
             "BuyItem"},
        Name{S::kEnterStageBase, S::kWinStageBase - 1, S::kEnterStageBase, "EnterStage"},
        Name{S::kWinStageBase, S::kLoseStageBase - 1, S::kWinStageBase, "WinStage"},
        Name{S::kLoseStageBase, S::kLoseStageBase + 9999, S::kLoseStageBase, "LoseStage"},
    };
    protocol.videoCode = S::kOpenVideoAd;
    protocol.shareCode = S::kOpenShare;
    protocol.exitDialogCode = S::kOpenExitDialog;
    protocol.offerwallCode = S::kOpenOfferwall;
    // The same base and product limits as in the BuyItem range above, so the naming and the
    // answering of a purchase code agree.
    protocol.productBase = S::kBuyItemBase;
    protocol.firstProduct = S::kFirstProduct;
    protocol.lastProduct = S::kLastProduct;

    using C = GameHostCallback;
    protocol.videoReady = C::kVideoReady;
    protocol.videoWatched = C::kVideoWatched;
    protocol.itemBought = C::kItemBought;
    protocol.shareCompleted = C::kShareCompleted;
    protocol.offerwallStatus = C::kOfferwallStatus;
    protocol.offerwallCoinsGot = C::kOfferwallCoinsGot;
    return protocol;
}
