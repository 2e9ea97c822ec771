#pragma once
// The settings of the timed offer packs, the coin piggy bank and the pyramid card-bonus meter, from the
// packaged XML resource "GiftData" (read through DataManager::FixedData()).
//
// Format: root element GiftData. One element per pack, named after its GiftPackType member,
// with Price (display prices separated by ","), Time (an integer), Bonus (integers separated by ",") and
// Trigger (the offer conditions, below); PiggyBank with Price, FullCount, CanBuyCount and Trigger
// (integers separated by ","); CardBonus with ShowLevel, ReduceCardCountLevel and CanBonusCount. Each
// element is the first child of its name; other elements, attributes and the order are ignored, and a
// value is the element's whole text. Integers are decimal, with an optional sign and blanks around them.
//
// A pack's Trigger is groups separated by "%", each of conditions separated by "|", each a name and a
// value: "UnlockLevel-10|GoldLessThan-100%LuncherCount-3". The groups are kept in reverse order of the
// text. A name that is not a TriggerType member (an empty one too) becomes UnlockLevel stageMax + 1,
// which holds only once the count of open levels passes the last level.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/gift_pack_type.h"

struct GiftData {
    enum class TriggerType {
        LuncherCount = 0,
        PassCount = 1,
        FailCount = 2,
        GoldLessThan = 3,
        LifeLessThan = 4,
        UnlockLevel = 5,
        ToolFireworkCount = 6,
        HaveBoughtGold = 7,
        ExitGoldShop = 8,
    };

    struct GiftPackData {
        GiftPackType giftType = GiftPackType::StarterPack;
        std::string price;
        int time = 0;
        std::vector<int> bonus;
        std::vector<std::vector<TriggerType>> triggerTypes;
        std::vector<std::vector<int>> triggerValues;  // parallel to triggerTypes

        bool operator==(const GiftPackData&) const = default;
    };

    struct PiggyBankData {
        std::string price;
        int fullCount = 0;         // the most coins the piggy bank holds
        int canBuyCount = 0;       // it can be bought from this many coins on
        std::vector<int> trigger;  // counts of open levels that bring it out, once each, in this order

        bool operator==(const PiggyBankData&) const = default;
    };

    struct CollectCardBonus {
        int showLevel = 0;
        int reduceCardCountLevel = 0;
        int canBonusCount = 0;  // percent of the table's cards that fills the meter

        bool operator==(const CollectCardBonus&) const = default;
    };

    GiftPackData starterPack;
    GiftPackData progressBooster;
    GiftPackData extraCoins;
    GiftPackData fireworkBlast;
    GiftPackData livesBundle;
    GiftPackData seasonGift;
    GiftPackData jokerPack;
    PiggyBankData piggyBankData;
    CollectCardBonus collectCardBonus;

    bool operator==(const GiftData&) const = default;

    // A complete object, or nullopt with the reason in `error`. Each pack's Bonus must hold at least the
    // items its grants read (StarterPack 2, ProgressBooster 5, ExtraCoins 3, FireworkBlast 2,
    // LivesBundle 2, SeasonGift 9, JokerPack 6).
    static std::optional<GiftData> Parse(std::string_view xml, std::string* error = nullptr);
    struct Triggers {
        std::vector<std::vector<TriggerType>> types;
        std::vector<std::vector<int>> values;
    };
    // One pack's Trigger text as its groups (reversed); nullopt when a known condition has no integer.
    static std::optional<Triggers> ParseTriggers(std::string_view text, std::string* error = nullptr);
    // The settings the game ships with (assets/GiftData.xml), for when the resource cannot be read.
    static GiftData BuiltIn();
};
