#pragma once
// The in-app products 1 to 30 and what each one grants once the host confirms it. The table describes;
// SystemNotify carries it out (the reward popup, the piggy bank, the ads switch, unlimited lives).
#include <string>

#include "rewards/popup/panel_bonus_get.h"

struct ProductGrant {
    enum class Kind {
        RewardVector,  // the reward popup with `vector`
        Pack,          // the reward popup with the pack kind `pack`
        PiggyBank,     // the piggy bank pays out through its own popup
        AdRemoval,     // ads switched off, no popup
    };
    Kind kind = Kind::RewardVector;
    PanelBonusGet::RewardVector vector{};
    PanelBonusGet::BonusType pack = PanelBonusGet::BonusType::Normal;
    int bundleIdx = 0;       // NormalGift
    int jokerBonusType = 0;  // JokerGift
    // A preference set to 1 with the grant ("IsBigGiftBought" + n, "IsFirstGoBought"), or "".
    std::string boughtKey;
    // A statistics event sent with the grant, or "".
    std::string statistics;
    // Unlimited lives added once the popup is open; 0 for none.
    int unlimitedSeconds = 0;
    // Coin-shop products 1 to 20 count in "BuyGoldCount".
    bool countsAsCoinPurchase = false;
};

// Product 1 to 30; amounts read now (the coin-shop bonus share that applies at this moment). A product
// outside 1 to 30 is logged and gives an empty vector grant.
ProductGrant DescribeProduct(int product);
