// Coins, purchase counters, the shop amounts, the ads switch, the videos of the day and silver.
#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/coin_shop_bonus.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/pref_keys.h"

// The share is a mutable static, so it is registered here to return to its starting value on a
// process reset.
CORVANE_RESET_AT_START(CoinShopBonus::extraCoins);

namespace {

using engine::PlayerPrefs;

// Upper bound only: ChangeVideoCount caps the stored count with it and sets no floor.
constexpr int kMostVideosADay = 5;

// The coins of a shop amount with the coin-shop bonus share, truncated as the game has always paid it.
int WithCoinShopBonus(int coins) {
    // With 150 coins and a share of 0.25 the extra is 37.5, cut to 37, so 187 are paid; a share of
    // 1 doubles the amount.
    const float share = CoinShopBonus::extraCoins;
    // Written as a negated comparison so that zero, negative and NaN shares all leave the amount
    // unchanged.
    if (!(share > 0)) return coins;
    return coins + static_cast<int>(static_cast<float>(coins) * share);
}

// The table size comes from the array type, so the range check follows each table when entries are
// added or removed. The name is passed along only for the error text.
template <std::size_t N>
int ShopAmount(const std::array<int, N>& table, int i, std::string_view tableName) {
    // The negative test has to come first: cast to an unsigned size, -1 would become a huge
    // number. A bad index is logged and yields 0 coins.
    if (i < 0 || static_cast<std::size_t>(i) >= N) {
        engine::log::Error("DataManager: there is no {} entry {}", tableName, i);
        return 0;
    }
    return WithCoinShopBonus(table[static_cast<std::size_t>(i)]);
}

// The local date as yyyymmdd, so a new month on the same day of the month is a new day too.
int Today() {
    // 5 March 2024 gives 20240000 + 300 + 5 = 20240305. Month and day stay below 100, so two
    // different dates never share a number.
    const engine::DateTime now = engine::DeviceClock::Installed()->Now();
    return now.year() * 10000 + now.month() * 100 + now.day();
}

// The sound is optional: without an audio manager the coin change still goes ahead and only a
// debug line is written.
void PlayUseGold() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySound(SoundName::UseGold);
        return;
    }
    engine::log::Debug("DataManager: no sound manager for the coin-spend sound");
}

}  // namespace

int DataManager::GetGoldCount() {
    return PlayerPrefs::GetInt("Gold");
}

// The sound is chosen from the sign of delta before the balance is checked. With 50 coins, a
// change of -80 gives -30, so nothing is stored and the balance stays 50. No result is returned,
// so a caller that must know whether a spend will succeed has to compare the balance first.
void DataManager::ChangeGoldCount(int delta) {
    if (delta < 0) PlayUseGold();
    const int total = SaturatingSum(GetGoldCount(), delta);
    if (total >= 0) PlayerPrefs::SetInt("Gold", total);
    OnGoldChange();
}

int DataManager::GetBuyGoldCount() {
    return PlayerPrefs::GetInt("BuyGoldCount");
}
void DataManager::ChangeBuyGoldCount(int value) {
    PlayerPrefs::SetInt("BuyGoldCount", SaturatingSum(GetBuyGoldCount(), value));
}
int DataManager::GetExitGoldCount() {
    return PlayerPrefs::GetInt("ExitGoldCount");
}
void DataManager::ChangeExitGoldCount(int value) {
    PlayerPrefs::SetInt("ExitGoldCount", SaturatingSum(GetExitGoldCount(), value));
}

int DataManager::GetShopCoinsCount(int i) {
    return ShopAmount(coinsCount, i, "coinsCount");
}
int DataManager::GetShopBundleCoinsCount(int i) {
    return ShopAmount(bundleCoinCount, i, "bundleCoinCount");
}
int DataManager::GetShopFirstCoinsCount() {
    // This amount is a fixed 150 rather than a table entry, so it needs no index check, but it
    // passes through the same bonus calculation as the packs.
    return WithCoinShopBonus(150);
}

bool DataManager::GetAdsClose() {
    return PlayerPrefs::GetInt("AdsClose") == 1;
}
void DataManager::SetAdsClose(bool isClose) {
    PlayerPrefs::SetInt("AdsClose", isClose ? 1 : 0);
    OnAdsClose();
}
bool DataManager::CanShowAD() {
    return true;
}

// Reading can write: when the stored day differs from today, the new day and a zero count are
// stored before the count is returned. The test is for inequality, so a device date moved
// backwards restarts the count as well.
int DataManager::GetVideoCount() {
    const int today = Today();
    if (PlayerPrefs::GetInt("WatchVideoDay") != today) {
        PlayerPrefs::SetInt("WatchVideoDay", today);
        PlayerPrefs::SetInt("WatchVideoCount", 0);
    }
    return PlayerPrefs::GetInt("WatchVideoCount");
}

void DataManager::ChangeVideoCount(int value) {
    // Going through GetVideoCount applies the day change first, so yesterday's videos are not
    // carried into the sum. At 4 watched, adding 3 stores 5.
    PlayerPrefs::SetInt("WatchVideoCount", std::min(kMostVideosADay, SaturatingSum(GetVideoCount(), value)));
    OnVideoCountChange();
}

int DataManager::GetSliverCount() {
    return PlayerPrefs::GetInt("Sliver");
}

void DataManager::ChangeSliverCount(int delta) {
    PlayerPrefs::SetInt("Sliver", SaturatingSum(GetSliverCount(), delta));
    const int silver = GetSliverCount();
    // Division truncates toward zero and the remainder keeps the sign: -1500 borrows 2 coins, leaving 500.
    if (silver < 0) {
        ChangeGoldCount(silver / 1000 - 1);
        PlayerPrefs::SetInt("Sliver", silver % 1000 + 1000);
    } else if (silver >= 1000) {
        // 2300 silver pays 2 coins and keeps 300. OnSliverChange comes after either conversion, so
        // its listeners read the settled count.
        ChangeGoldCount(silver / 1000);
        PlayerPrefs::SetInt("Sliver", silver % 1000);
    }
    OnSliverChange();
}
