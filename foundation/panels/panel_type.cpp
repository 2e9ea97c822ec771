/*
 * Converts between PanelType values and their names through one table indexed by the member's
 * number. The names double as object names, so a changed spelling here also changes which child or
 * packaged object the panel manager looks for.
 */
#include "foundation/panels/panel_type.h"

#include <array>

namespace {
// Must follow the enumeration's order: UISetting is number 16, so its name stands at index 16.
constexpr std::array<std::string_view, kPanelTypeCount> kNames = {
    "UIFlowers",
    "Wait",
    "GetSeed",
    "CloseAds",
    "TaskBonus",
    "ToolInfo",
    "UpdateVersion",
    "PassVideoNotReady",
    "PassVideo",
    "TimerGift1",
    "VideoAgain",
    "FlyVideoBonus",
    "SaveArea",
    "Video",
    "PiggyBankBonus",
    "PiggyBank",
    "UISetting",
    "ToolUnLock",
    "ToolShop",
    "ToolShop2",
    "LivesShop",
    "Gift",
    "Help",
    "UIRateUS",
    "Skin",
    "QuitLevel",
    "GoldShop",
    "ToolUseTip",
    "Language",
    "BonusGet",
    "BoxBonus",
    "BoxBonusPanel",
    "Fish",
    "Food",
    "ExpandFarm",
    "DailyTask",
    "Achievement",
    "UISpin",
    "Animal",
    "MoreGame",
    "CookBag",
    "CookMenu",
    "CookingUnlockFood",
    "Cooking",
    "CookingMaterialShop",
    "CookingOrder",
    "CookingBonus",
    "BoxInfo",
    "SaleOffBonus",
    "UIDailyLogin",
    "StarBonusInfo",
    "StarBonus",
    "SweetGift",
    "UIPlayGoal",
    "FreeCoinsAndBoosters",
    "BuyClothes",
    "BoxAgain",
    "PanelPass",
    "PanelFail",
    "PanelRetry",
};
// The last member is 59, and 59 + 1 = 60. This compares the count, not the order of the names.
static_assert(static_cast<int>(PanelType::PanelRetry) + 1 == kPanelTypeCount);
}  // namespace

std::string_view PanelTypeName(PanelType type) {
    // A negative value becomes a huge index here, so the one upper-bound test covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<PanelType> ParsePanelType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PanelType>(i);
    return std::nullopt;
}
