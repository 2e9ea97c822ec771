#pragma once
// The panels of the first panel framework, numbered from 0 in this order. A member's name is also the
// name of the panel's object: a child of the panel manager, or the packaged object loaded for it.
#include <optional>
#include <string_view>

enum class PanelType {
    UIFlowers,
    Wait,
    GetSeed,
    CloseAds,
    TaskBonus,
    ToolInfo,
    UpdateVersion,
    PassVideoNotReady,
    PassVideo,
    TimerGift1,
    VideoAgain,
    FlyVideoBonus,
    SaveArea,
    Video,
    PiggyBankBonus,
    PiggyBank,
    UISetting,
    ToolUnLock,
    ToolShop,
    ToolShop2,
    LivesShop,
    Gift,
    Help,
    UIRateUS,
    Skin,
    QuitLevel,
    GoldShop,
    ToolUseTip,
    Language,
    BonusGet,
    BoxBonus,
    BoxBonusPanel,
    Fish,
    Food,
    ExpandFarm,
    DailyTask,
    Achievement,
    UISpin,
    Animal,
    MoreGame,
    CookBag,
    CookMenu,
    CookingUnlockFood,
    Cooking,
    CookingMaterialShop,
    CookingOrder,
    CookingBonus,
    BoxInfo,
    SaleOffBonus,
    UIDailyLogin,
    StarBonusInfo,
    StarBonus,
    SweetGift,
    UIPlayGoal,
    FreeCoinsAndBoosters,
    BuyClothes,
    BoxAgain,  // the boxes' twice-bonus offer
    // The pyramid mode's own won, failed and retry panels.
    PanelPass,
    PanelFail,
    PanelRetry,
};
constexpr int kPanelTypeCount = 60;

// The member's name as written; "" for a value outside the enumeration.
std::string_view PanelTypeName(PanelType type);
// The member of that exact name (case-sensitive), if there is one.
std::optional<PanelType> ParsePanelType(std::string_view name);
