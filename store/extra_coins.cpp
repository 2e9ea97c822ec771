/*
 * Works out the coin-shop bonus share from the stored counters and shows it on a badge. The share
 * is one static value, so a refresh by one badge changes what all of them and the shop read.
 * Recording a purchase raises a signal that makes the started badges refresh.
 */
#include "store/extra_coins.h"

#include <string>

#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager.h"

CORVANE_RESET_AT_START(ExtraCoins::actiionHaveBought);

bool ExtraCoins::HasBoughtExtra() {
    return engine::PlayerPrefs::GetInt("have_bought_extra", 0) == 1;
}

void ExtraCoins::SetHasBoughtExtra(bool bought) {
    if (!bought) return;
    // Stored before the signal, because a badge that hears it calls RefreshContent, which reads
    // this flag again.
    engine::PlayerPrefs::SetInt("have_bought_extra", 1);
    // A bonus purchase ends the bonus for good; whoever hears of it first already reads 0.
    extraCoins = 0;
    actiionHaveBought();
}

// The tests run from the highest share down, so a player who misses one falls to the next: 16
// openings with 80 open levels fail the first and get 0.5, while 8 openings with 200 levels get
// 0.25.
float ExtraCoins::BonusFor(int enterTimes, bool bought, int openLevels, bool boughtExtra) {
    if (enterTimes >= 16 && !bought && openLevels > 100 && !boughtExtra) return 1.0f;
    if (enterTimes > 10 && !bought && openLevels > 50 && !boughtExtra) return 0.5f;
    if (enterTimes < 6 || bought || openLevels <= 30 || boughtExtra) return 0.0f;
    return 0.25f;
}

void ExtraCoins::Start() {
    RefreshContent();
    bought_ = actiionHaveBought.Connect([this] { RefreshContent(); });
}

void ExtraCoins::OnEnable() {
    RefreshContent();
}

void ExtraCoins::OnDestroy() {
    bought_.Disconnect();
}

void ExtraCoins::RefreshContent() {
    extraCoins = BonusFor(engine::PlayerPrefs::GetInt("shop_enter_times", 0),
                          engine::PlayerPrefs::GetInt("HaveBoughtGold", 0) != 0,
                          LevelDataManager::Instance().OpenLevelsCount(), HasBoughtExtra());
    if (auto* badge = objContent.Get()) badge->SetActive(extraCoins > 0);
    // The shares 0.25, 0.5 and 1 are exact in a float, so the cast cuts nothing off.
    if (auto* label = text.Get())
        label->SetText("+" + std::to_string(static_cast<int>(extraCoins * 100)) + "%");
}
