/*
 * Maps a product number to a description of its grant without carrying it out. DescribeProduct
 * gets the grant from one switch, whose small builders fill only the fields their kind needs and
 * leave the rest at the defaults, and then adds the purchase-count flag. Coin amounts are looked
 * up at the time of the call, so the result should be used at once and not kept.
 */
#include "store/notify/product_table.h"

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "store/host_protocol.h"

namespace {

using BonusType = PanelBonusGet::BonusType;
using Kind = ProductGrant::Kind;

// Tools begin at slot 2 of the reward vector, so tool 6 lies in slot 8. The fireworks events call
// the same tool "BuyTool7", counting from 1.
constexpr int kFireworksSlot = 2 + 6;
constexpr int kTwoHours = 7200;

// The reward vector stays all zero, since the pack kind stands for the contents.
ProductGrant Pack(BonusType pack, int unlimitedSeconds = 0) {
    ProductGrant grant;
    grant.kind = Kind::Pack;
    grant.pack = pack;
    grant.unlimitedSeconds = unlimitedSeconds;
    return grant;
}

// Slot 0 of the vector holds coins; the kind stays at its default, RewardVector.
ProductGrant Coins(int coins, int unlimitedSeconds = 0) {
    ProductGrant grant;
    grant.vector[0] = coins;
    grant.unlimitedSeconds = unlimitedSeconds;
    return grant;
}

ProductGrant OneFireworks(std::string_view statistics) {
    ProductGrant grant;
    grant.vector[kFireworksSlot] = 1;
    grant.statistics = statistics;
    return grant;
}

ProductGrant CoinOffer(int k) {
    const std::vector<int>& bonus = DataManager::FixedData().extraCoins.bonus;
    // The amounts come from data, so the list may be shorter than the offers sold. A missing one
    // pays 0 coins and is logged instead of reading past the end.
    if (static_cast<std::size_t>(k) >= bonus.size()) {
        engine::log::Error("SystemNotify: the coin offers hold {} amounts, none for offer {}; no coins",
                           bonus.size(), k);
        return Coins(0);
    }
    return Coins(bonus[static_cast<std::size_t>(k)]);
}

ProductGrant Describe(int product) {
    switch (product) {
        case 1:
        case 2:
        case 4:
        case 5:
            // Shop amounts count from 0, so product 1 reads entry 0 and product 6 entry 5.
            return Coins(DataManager::GetShopCoinsCount(product - 1));
        case 3:
        case 6:
            return Coins(DataManager::GetShopCoinsCount(product - 1), kTwoHours);
        case 7:
            return Pack(BonusType::SaleGift);
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13: {
            // Seconds of unlimited lives for each bundle: none for the first three, then 6, 12 and
            // 24 hours. Product 11 gives n = 3, so 21600 seconds and the key "IsBigGiftBought3".
            static constexpr int kBundleUnlimited[6] = {0, 0, 0, 21600, 43200, 86400};
            const int n = product - 8;
            ProductGrant grant = Pack(BonusType::NormalGift, kBundleUnlimited[n]);
            grant.bundleIdx = n;
            grant.boughtKey = "IsBigGiftBought" + std::to_string(n);
            return grant;
        }
        case 14: {
            ProductGrant grant = Pack(BonusType::FirstGift);
            grant.boughtKey = "IsFirstGoBought";
            return grant;
        }
        case 15: {
            ProductGrant grant;
            grant.kind = Kind::PiggyBank;
            return grant;
        }
        case 16:
            return Pack(BonusType::SweetGift);
        case 17:
        case 18:
        case 19: {
            ProductGrant grant = Pack(BonusType::JokerGift);
            // Products 17, 18 and 19 become joker kinds 0, 1 and 2.
            grant.jokerBonusType = product - 17;
            return grant;
        }
        case 20:
            return Pack(BonusType::ProgressGift);
        case 21:
        case 22:
        case 23:
            // Products 21, 22 and 23 take offers 0, 1 and 2.
            return CoinOffer(product - 21);
        case 24:
            return Pack(BonusType::ToolGift);
        case 25:
            return Pack(BonusType::LifeGift);
        case 26:
            return Pack(BonusType::SeasonGift1);
        case 27:
            return Pack(BonusType::SeasonGift2);
        case 28:
            return OneFireworks(StatisticsEvent::kBuyFireworksToolPos);
        case 29: {
            ProductGrant grant;
            grant.kind = Kind::AdRemoval;
            return grant;
        }
        case 30:
            return OneFireworks(StatisticsEvent::kBuyFireworksCardPos);
        default:
            break;
    }
    // Only an unknown number gets here, as the cases above return; the caller receives a reward
    // vector of zeros.
    engine::log::Error("SystemNotify: there is no product {}", product);
    return {};
}

}  // namespace

ProductGrant DescribeProduct(int product) {
    ProductGrant grant = Describe(product);
    // Depends on the number alone, so it is set once here and not in every case: product 20
    // counts, 21 does not.
    grant.countsAsCoinPurchase = product >= 1 && product <= 20;
    return grant;
}
