#pragma once
// The player's values: coins and purchase counters, the seven tools with their unlock flags, undo, the
// videos of the day, the star bonus, the level task, the level chests, the coin piggy bank, the pyramid
// map's stage records, the farm and the flowers. Every value lives under its own key in the preference
// store and is read and written there at each call; nothing is kept in memory. Widgets follow changes
// through the static events.
//
// Indices are not range-checked: any index forms its own key. Several flags store 1 for the state
// opposite to their name (StageLock<n>, ToolLock<i>: 1 = unlocked; <t>Animal<k>Hungry: 1 = fed). Bounds
// are kept silently (coins never below 0, tools 0 to 99, star-bonus count 0 to 20): callers test the
// stored value first and open the matching shop.
#include "engine/core/signal.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/gift_data.h"
#include "foundation/data/task_type.h"

class DataManager : public GameTables {
  public:
    DataManager() = delete;

    // Change events, raised synchronously by the operations named beside them.
    static inline engine::Signal<> OnGoldChange;           // every ChangeGoldCount, a refused one too
    static inline engine::Signal<> OnToolChange;           // ChangeToolCount
    static inline engine::Signal<> actionToolUnlock;       // SetToolStatus
    static inline engine::Signal<> OnPiggyBankGoldChange;  // SetPiggyBankGoldCount, SetShowPiggyBank
    static inline engine::Signal<> OnChangeAnimal;         // SetFarmCapacity, ChangeAniCount
    static inline engine::Signal<> OnVideoCountChange;     // ChangeVideoCount
    static inline engine::Signal<> OnAdsClose;             // SetAdsClose
    static inline engine::Signal<> OnSliverChange;         // ChangeSliverCount
    // The change that was asked for, not the one applied.
    static inline engine::Signal<int> OnStarBonusStarCountChange;
    static inline engine::Signal<> OnOnlineDataGet;  // the end of the ad-configuration fetch
    static inline engine::Signal<> OnStrengthChange;
    static inline engine::Signal<> OnBallCatGiftBuy;

    // Coins. A change that would leave fewer than 0 is refused; any spend plays the coin-spend sound,
    // and OnGoldChange fires either way.
    static int GetGoldCount();
    static void ChangeGoldCount(int delta);
    static int GetBuyGoldCount();
    static void ChangeBuyGoldCount(int value);
    static int GetExitGoldCount();
    static void ChangeExitGoldCount(int value);
    // Coins of coin-shop pack i, bundle i and the first-purchase gift, with the coin-shop bonus share.
    static int GetShopCoinsCount(int i);
    static int GetShopBundleCoinsCount(int i);
    static int GetShopFirstCoinsCount();

    static bool GetAdsClose();
    static void SetAdsClose(bool isClose);
    static bool CanShowAD();

    // Rewarded videos watched today (at most 5); the count starts again on the first read of a new day.
    static int GetVideoCount();
    static void ChangeVideoCount(int value);

    // Silver: every 1000 turn into a coin, and a debt borrows coins.
    static int GetSliverCount();
    static void ChangeSliverCount(int delta);

    static int GetToolCount(int i);
    static void ChangeToolCount(int i, int delta);
    static bool IsToolLocked(int i);
    static void SetToolStatus(int i, bool isLock);
    static int GetUnDoCount();
    static void ChangeUnDoCount(int value);

    // The pyramid map's stages. Unlocking stage n also sets the count of open levels to exactly n.
    static bool GetStageStatus(int n);
    static void SetStageStatus(int n, bool isLock);
    static int GetStageStars(int n);
    static void SetStageStars(int n, int stars);
    static int GetStageScore(int n);
    static void SetStageScore(int n, int score);
    static bool GetStarCollectState(int level, int star);
    static void SetStarCollectState(int level, int star, bool collected);
    // PassCount<j> counts the wins of levels numbered j or higher.
    static int GetPassCount(int j);
    static void ChangePassCount(int j, int value);

    static int GetStarBonusStarCount();
    static void ChangeStarBonusStarCount(int value);
    static int GetStarBonusIndex();
    static void ChangeStarBonusIndex(int value);

    // The rotating level task.
    static TaskType GetTaskType();
    static void SetTaskType(TaskType type);
    static int GetTaskIndex();
    static void SetTaskIndex(int value);
    static int GetTaskCount();
    static void ChangetTaskCount(int value);
    static void SetTaskTime();
    // Seconds left of a task of `time` minutes; negative once the limit is past.
    static int GetTaskTime(int time);

    // The map's level chests.
    static int GetOpenLevelBoxFreeCount();
    static void SetOpenLevelBoxFreeCount(int value);
    static int GetLevelBoxIndex();
    static void SetLevelBoxIndex(int value);
    static bool GetLevelBoxCollected(int b);
    static void SetLevelBoxCollected(int b, bool collected);
    static bool GetLevelBoxInit(int b);
    static void SetLevelBoxInit(int b, bool started);
    static void SetLevelBoxTime(int minutes);
    // Moves the stored opening time (from tick 0 when none is stored); negative minutes move it earlier.
    static void ChangeLevelBoxTime(int minutes);
    // Whole seconds until the running chest may be opened; 0 when unset or reached.
    static int GetLevelBoxTime();

    // The coin piggy bank, bounded by the gift settings.
    static int GetPiggyBankGoldCount();
    static void SetPiggyBankGoldCount(int value);
    static bool PiggyBankGoldCanBuy();
    static bool PiggyBankGoldFull();
    static bool ShowPiggyBank();
    static void SetShowPiggyBank(bool show);
    // Brings the piggy bank out at the first of its trigger levels that is reached and not yet used.
    static bool ShowPiggyBankPanel();

    // The farm: t is the animal type (0 to 6), k the animal within its type.
    static int GetFarmCapacity();
    static void SetFarmCapacity(int value);  // adds
    static int GetFarmLevel();
    static void SetFarmLevel(int value);  // adds
    static int GetAniCount(int t);
    static void ChangeAniCount(int t, int value);
    static int GetAnimalAllCount();
    static void ResetAnimalTime(int t, int k);
    static int GetAnimalSeconds(int t, int k);
    static int GetAnimalTime(int t, int k);  // whole minutes since the last feeding
    static bool GetAnimalHungry(int t, int k);
    static void SetAnimalHungry(int t, int k, bool hungry);

    static int GetFlowerCount();
    static void ChangeFlowerCount(int value);
    static int GetFlowerType(int f);
    static void SetFlowerType(int f, int value);
    static int GetFlowerAniType(int f);
    static void SetFlowerAniType(int f, int value);
    static int GetFlowerExp();
    static void ChangeFlowerExp(int value);
    static void SetFlowerExp(int value);
    static bool GetFoodStatus(int j);
    static void SetFoodStatus(int j, bool unlocked);
    static int GetMaterialCount(int j);
    static void ChangeMaterialCount(int j, int value);
    static bool GetOrderStatus(int j);
    static void SetOrderStatus(int j, bool unlocked);

    static void ChangeMusicVolume(float value);
    static void ChangeSoundVolume(float value);

    // The gift settings, read from the packaged "GiftData" on first use. A resource that cannot be read
    // completely is logged and the built-in settings are used instead. The object stays at one place for
    // the process; SetFixedData replaces its contents.
    static const GiftData& FixedData();
    static void SetFixedData(GiftData data);
};
