/*
 * Builds the full set of offer, piggy bank and card-bonus settings in code, reading no XML. Each
 * pack is filled by position (type, price text, time, bonus list, trigger types, trigger values),
 * so a new member in GiftPackData must be matched by a new slot in these lists.
 */
#include "foundation/data/gift_data.h"

// Keep these equal to assets/GiftData.xml (a test compares them).
GiftData GiftData::BuiltIn() {
    using GiftType = GiftPackType;
    using T = TriggerType;
    GiftData data;
    // Trigger groups are listed as the parser keeps them: the last group of the text first.
    data.starterPack = {
        GiftType::StarterPack, "4.99", 1440, {5, 1000}, {{T::LuncherCount, T::UnlockLevel}, {T::UnlockLevel}},
        {{3, 5}, {8}}};
    data.progressBooster = {GiftType::ProgressBooster,        "9.99",      2880, {2000, 3, 3, 3, 2},
                            {{T::FailCount, T::UnlockLevel}}, {{1203, 12}}};
    // As Trigger text this is GoldLessThan-100|UnlockLevel-10%ExitGoldShop-2: the groups swap
    // places, while the conditions inside a group keep their order.
    data.extraCoins = {GiftType::ExtraCoins,
                       "0.99,2.99,5.99",
                       720,
                       {600, 2000, 4500},
                       {{T::ExitGoldShop}, {T::GoldLessThan, T::UnlockLevel}},
                       {{2}, {100, 10}}};
    data.fireworkBlast = {
        GiftType::FireworkBlast, "2.99", 1440, {5, 500}, {{T::ToolFireworkCount, T::UnlockLevel}}, {{0, 18}}};
    data.livesBundle = {
        GiftType::LivesBundle, "1.99", 720, {5, 300}, {{T::LifeLessThan, T::UnlockLevel}}, {{1, 6}}};
    // Nine bonus items, the fewest the parser accepts for this pack.
    data.seasonGift = {GiftType::SeasonGift, "4.99,9.99", 4320, {1500, 3, 5, 3, 4000, 5, 10, 5, 5},
                       {{T::UnlockLevel}},   {{20}}};
    data.jokerPack = {GiftType::JokerPack,
                      "0.99,2.99,5.99",
                      1440,
                      {2, 300, 5, 900, 12, 2000},
                      {{T::UnlockLevel, T::PassCount}},
                      {{7, 702}}};
    data.piggyBankData = {"2.99", 3000, 1500, {10, 25, 50}};
    data.collectCardBonus = {8, 30, 60};
    return data;
}
