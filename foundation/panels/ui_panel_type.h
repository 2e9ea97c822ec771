#pragma once
// The panels of the second panel framework, numbered from 0 in this order. A member's name is the name
// of the packaged object loaded for it and of the panel object made from it.
#include <optional>
#include <string_view>

enum class UIPanelType {
    UIStore,
    UILevelRank,
    UIUpgradeWarehouse,
    UIPurchaseSuccessful,
    UIDoublePoints,
    UIBoosterUnlock,
    UISetting,
    UILanguage,
    UIRateUs,
    UIMenu,
    UIBigAd,
    UIInventory,
    UIDailyBoosterWheel,
    UITips,
    UIBoosterReceived,
    UIWinMovesWheel,
    UICollectSuccessful,
    UIMoreGames,
    UIUpToTheSky,
    UIIdleSeeds,
    UIMakeItRain,
    UIBooster,
    UIAllPacks,
    UISuccessful,
    UIIdleCashOffer,
    UIElevatorManagers,
    UIWarehouseManagers,
    UIExpeditions,
    UIResearch,
    UIDailyLogin,
    UIChestInfo,
    UIChestCommon,
    UIChestRare,
    UIChestEpic,
    UIChestLegendary,
    UIChestResult,
    UIStartPack,
    UIHelp,
    UIHolidayOffer,
    UITipsBottom,
    UICowVideo,
    UIPlay,
    UIGameEnd,
    UILives,
    UIQuitLevel,
    UILevelChestInfo,
    UIChestOpen,
    UIStarChestInfo,
    UIDailyWin,
    UIDailyWinEnd,
    UIAddMovesAndBoosters,
    UIPiggyBank,
    UIWeeklyRace,
    UIPassedFirst,
    UILevelUp,
    UILevelCompleted,
    UIPowerUps,
    UIJackpot,
    UIRewardsOpen,
    UIComplete,
    UIFailed,
    // Ours, after the framework's own members: the one-line guide (UIGuide).
    UIGuide,
};
constexpr int kUIPanelTypeCount = 62;

// The member's name as written; "" for a value outside the enumeration.
std::string_view UIPanelTypeName(UIPanelType type);
// The member of that exact name (case-sensitive), if there is one.
std::optional<UIPanelType> ParseUIPanelType(std::string_view name);
