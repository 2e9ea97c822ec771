#pragma once
// The game's side of the host protocol: the callback names the host sends to "SystemNotify", the
// statistics events, and the table a stand-in host answers by.
#include <string>
#include <string_view>

#include "engine/host/host_protocol.h"

// The methods of the scene object "SystemNotify" that the host calls, each with one string.
struct GameHostCallback {
    static constexpr std::string_view kReceiverName = "SystemNotify";
    static constexpr std::string_view kVideoReady = "NotifyVideoReady";
    static constexpr std::string_view kVideoWatched = "NotifyVideoWatched";
    static constexpr std::string_view kItemBought = "NotifyItemBought";
    static constexpr std::string_view kShareCompleted = "NotifyShareCompleted";
    static constexpr std::string_view kOfferwallStatus = "NotifyOfferwallStatus";
    static constexpr std::string_view kOfferwallCoinsGot = "NotifyOfferwallCoinsGot";
    static constexpr std::string_view kShowOurBigAd = "NotifyShowOurBigAd";
};

// Every statistics event the game sends.
struct StatisticsEvent {
    static constexpr std::string_view kAdIconTaped = "_ad_icon_taped";
    static constexpr std::string_view kAdLeftTaped = "_ad_left_taped";
    static constexpr std::string_view kAdStartTaped = "_ad_start_taped";
    static constexpr std::string_view kAdBigTaped = "_ad_big_taped";
    static constexpr std::string_view kAdMoreTaped = "_ad_more_taped";
    static constexpr std::string_view kBuyFireworksToolPos = "BuyTool7_1_ToolPos";  // product 28
    static constexpr std::string_view kBuyFireworksCardPos = "BuyTool7_1_CardPos";  // product 30
    static constexpr std::string_view kBuyPyramidJoker = "BuyTool1_1_UFO";
    static constexpr std::string_view kUnDo = "UnDo";
    static constexpr std::string_view kAdd5Card = "Add5Card";
    static constexpr std::string_view kEndGameColorIsRed = "EndGameColorIsRed";
    static constexpr std::string_view kEndGameColorIsOrange = "EndGameColorIsOrange";
    static constexpr std::string_view kEndGameRed = "EndGameRed";
    static constexpr std::string_view kEndGameOrange = "EndGameOrange";
    static constexpr std::string_view kAdd5ButtonBlue = "add5_button_blue";
    static constexpr std::string_view kAdd5ButtonGreen = "add5_button_green";
    static constexpr std::string_view kRefillLife = "RefillLife";
    static constexpr std::string_view kBuyUnlimitedLife = "BuyUnlimitedLife";
    static constexpr std::string_view kSpin = "Spin";
    static constexpr std::string_view kJackpotDrop = "jackpot_drop";

    // "video_watched_" + the video's reward type.
    static std::string VideoWatched(int videoBonusType);
    // "BuyTool" + (tool + 1) + "_" + count: a booster bought for coins.
    static std::string BuyTool(int toolIndex, int count);
};

// The desktop stand-in's table: which codes it answers, with which callbacks, and the codes' names.
engine::HostProtocol GameHostProtocol();
