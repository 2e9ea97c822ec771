/*
 * Turns panel types into names and back through one table whose index is the type's number. Naming
 * reads an entry directly; parsing searches the table and casts the index found back to the type.
 */
#include "foundation/panels/ui_panel_type.h"

#include <array>

namespace {
// Must follow the enumeration's order exactly, since two swapped names would still compile and
// load the wrong object.
constexpr std::array<std::string_view, kUIPanelTypeCount> kNames = {
    "UIStore",
    "UILevelRank",
    "UIUpgradeWarehouse",
    "UIPurchaseSuccessful",
    "UIDoublePoints",
    "UIBoosterUnlock",
    "UISetting",
    "UILanguage",
    "UIRateUs",
    "UIMenu",
    "UIBigAd",
    "UIInventory",
    "UIDailyBoosterWheel",
    "UITips",
    "UIBoosterReceived",
    "UIWinMovesWheel",
    "UICollectSuccessful",
    "UIMoreGames",
    "UIUpToTheSky",
    "UIIdleSeeds",
    "UIMakeItRain",
    "UIBooster",
    "UIAllPacks",
    "UISuccessful",
    "UIIdleCashOffer",
    "UIElevatorManagers",
    "UIWarehouseManagers",
    "UIExpeditions",
    "UIResearch",
    "UIDailyLogin",
    "UIChestInfo",
    "UIChestCommon",
    "UIChestRare",
    "UIChestEpic",
    "UIChestLegendary",
    "UIChestResult",
    "UIStartPack",
    "UIHelp",
    "UIHolidayOffer",
    "UITipsBottom",
    "UICowVideo",
    "UIPlay",
    "UIGameEnd",
    "UILives",
    "UIQuitLevel",
    "UILevelChestInfo",
    "UIChestOpen",
    "UIStarChestInfo",
    "UIDailyWin",
    "UIDailyWinEnd",
    "UIAddMovesAndBoosters",
    "UIPiggyBank",
    "UIWeeklyRace",
    "UIPassedFirst",
    "UILevelUp",
    "UILevelCompleted",
    "UIPowerUps",
    "UIJackpot",
    "UIRewardsOpen",
    "UIComplete",
    "UIFailed",
    "UIGuide",
};
// UIGuide is 61, so the count must be 62. This catches a member added without raising the count,
// but not a wrong order.
static_assert(static_cast<int>(UIPanelType::UIGuide) + 1 == kUIPanelTypeCount);
}  // namespace

std::string_view UIPanelTypeName(UIPanelType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast and so also yields the empty name.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<UIPanelType> ParseUIPanelType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UIPanelType>(i);
    return std::nullopt;
}
