/*
 * Counts a sale's remaining time down in the preference store and draws it as text and digit
 * images. OnEnable shows or hides the badge, starts the tick and may grant a new two-hour run;
 * Timer then takes off one second, stores the hour, minute and second, and redraws from them. A
 * nonzero "SaleOff" value marks the sale as over, and both methods read it.
 */
#include "store/offers/sale_off.h"

#include <fmt/format.h>

#include "engine/storage/preference_store.h"
#include "foundation/data/level_data_manager_cv.h"

namespace {

using engine::PlayerPrefs;
constexpr const char* kTick = "Timer";

void SetDigit(const engine::Handle<engine::Image>& slot, const std::vector<engine::SpritePtr>& sprites,
              int digit) {
    engine::Image* image = slot.Get();
    if (image == nullptr || digit < 0 || digit >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<std::size_t>(digit)]);
}

}  // namespace

int SaleOff::TimeLeft() {
    return PlayerPrefs::GetInt("SaleTimerHour", 0) * 3600 + PlayerPrefs::GetInt("SaleTimerMinute", 0) * 60 +
           PlayerPrefs::GetInt("SaleTimerSecond", 0);
}

void SaleOff::OnEnable() {
    CancelInvoke(kTick);
    if (PlayerPrefs::GetInt("SaleOff", 0) != 0) {
        Show(false);
    } else {
        StartTick();
        Show(true);
    }
    // A new run is granted only once the stored time is used up. Each threshold has its own flag:
    // with 60 open levels and both flags at 0, the first pass takes the 30 branch, and a later
    // one, after that run ends, takes the 50 branch.
    if (TimeLeft() > 0) return;
    const int open = LevelDataManagerCV::Instance().OpenLevelsCount();
    const bool buyer = PlayerPrefs::GetInt("HaveBoughtGold", 0) != 0;
    if (open >= 30 && PlayerPrefs::GetInt("ResetSaleOffInLevel30", 0) == 0 && !buyer) {
        PlayerPrefs::SetInt("ResetSaleOffInLevel30", 1);
    } else if (open >= 50 && PlayerPrefs::GetInt("ResetSaleOffInLevel50", 0) == 0 && !buyer) {
        PlayerPrefs::SetInt("ResetSaleOffInLevel50", 1);
    } else {
        return;
    }
    PlayerPrefs::SetInt("SaleTimerHour", 2);
    PlayerPrefs::SetInt("SaleTimerMinute", 0);
    PlayerPrefs::SetInt("SaleTimerSecond", 0);
    // Must be 0 for the new run, since Timer ends the countdown at its first tick while this is
    // nonzero.
    PlayerPrefs::SetInt("SaleOff", 0);
    Show(true);
    StartTick();
}

void SaleOff::OnDisable() {
    CancelInvoke(kTick);
}

void SaleOff::StartTick() {
    // One tick at a time: the first at once, then every second.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, 0, 1, [this] { Timer(); });
}

void SaleOff::Timer() {
    const int r = TimeLeft();
    if (r <= 0 || PlayerPrefs::GetInt("SaleOff", 0) != 0) {
        Show(false);
        PlayerPrefs::SetInt("SaleOff", 1);
        CancelInvoke(kTick);
        return;
    }
    // With 3600 seconds left this gives 3599, stored as 0, 59 and 59. From 1 it shows 00:00:00,
    // and the next tick hides the badge.
    const int left = r - 1;
    PlayerPrefs::SetInt("SaleTimerHour", left / 3600);
    PlayerPrefs::SetInt("SaleTimerMinute", left % 3600 / 60);
    PlayerPrefs::SetInt("SaleTimerSecond", left % 60);
    const std::string shown = fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60);
    for (auto& label : timer)
        if (auto* t = label.Get()) t->SetText(shown);
    ShowDigits();
}

void SaleOff::ShowDigits() {
    const int hour = PlayerPrefs::GetInt("SaleTimerHour", 0);
    const int minute = PlayerPrefs::GetInt("SaleTimerMinute", 0);
    const int second = PlayerPrefs::GetInt("SaleTimerSecond", 0);
    // Taken from the stored parts, so Timer has to save them first; 1:59:59 gives 0, 1, 5, 9, 5,
    // 9.
    const int digits[6] = {hour / 10 % 10, hour % 10, minute / 10, minute % 10, second / 10, second % 10};
    for (std::size_t i = 0; i < 6; ++i) {
        SetDigit(timerImage1[i], timer1Sprite, digits[i]);
        SetDigit(timerImage2[i], timer2Sprite, digits[i]);
    }
}

void SaleOff::Show(bool show) {
    for (auto& i : image)
        if (auto* im = i.Get()) im->SetEnabled(show);
    for (auto& t : text)
        if (auto* tx = t.Get()) tx->SetEnabled(show);
    for (auto& e : effect)
        if (auto* o = e.Get()) o->SetActive(show);
}
