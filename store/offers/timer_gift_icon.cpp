/*
 * Keeps the end times of timed gift packs, decides when a pack's offer is due, and drives an icon
 * with the time left. End times and the marks of used trigger rules are saved under keys built
 * from the pack's name. ShowIcon polls the end times every second and shows the shortest one still
 * running, while ShowOfferText and ShowTimeText schedule each other in turn to swap two labels.
 */
#include "store/timer_gift_icon.h"

#include <fmt/format.h>

#include "engine/storage/preference_store.h"
#include "engine/time/date_time.h"
#include "engine/time/device_clock.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/gift_data.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "rewards/lives/lives_model.h"

namespace {

using Trigger = GiftData::TriggerType;

std::string EndKey(TimerGiftIcon::GiftType type) {
    return "time_limited_gift_end_time" + TimerGiftIcon::GiftName(type);
}

// PassCount and FailCount pack two numbers into v: the part above the last two decimal digits
// selects what is counted, and the last two digits are the threshold. So 1203 tests
// GetPassCount(12) >= 3, and a threshold can't exceed 99.
bool Holds(Trigger type, int v) {
    switch (type) {
        case Trigger::LuncherCount:
            return LevelDataManager::GameStartTimes() >= v;
        case Trigger::PassCount:
            return DataManager::GetPassCount(v / 100) >= v % 100;
        case Trigger::FailCount:
            return LevelDataManager::Instance().GetFailedTimeFromLevel(v / 100) >= v % 100;
        case Trigger::GoldLessThan:
            return DataManager::GetGoldCount() < v;
        case Trigger::LifeLessThan:
            return LivesModel::Instance().CurrentLives() < v;
        case Trigger::UnlockLevel:
            return LevelDataManagerCV::Instance().OpenLevelsCount() >= v;
        // Holds at or below v, unlike the other counts here: with v at 2, counts of 0, 1 and 2
        // pass and 3 does not.
        case Trigger::ToolFireworkCount:
            return DataManager::GetToolCount(6) <= v;
        case Trigger::HaveBoughtGold:
            return DataManager::GetBuyGoldCount() >= v;
        case Trigger::ExitGoldShop:
            return DataManager::GetExitGoldCount() >= v;
    }
    return true;  // a condition of any other type is passed over
}

}  // namespace

const GiftData::GiftPackData& TimerGiftIcon::PackOf(GiftType type) {
    const GiftData& gifts = DataManager::FixedData();
    switch (type) {
        case TimerGiftIcon::GiftType::ProgressBooster:
            return gifts.progressBooster;
        case TimerGiftIcon::GiftType::ExtraCoins:
            return gifts.extraCoins;
        case TimerGiftIcon::GiftType::FireworkBlast:
            return gifts.fireworkBlast;
        case TimerGiftIcon::GiftType::LivesBundle:
            return gifts.livesBundle;
        case TimerGiftIcon::GiftType::SeasonGift:
            return gifts.seasonGift;
        case TimerGiftIcon::GiftType::JokerPack:
            return gifts.jokerPack;
        // StarterPack and values with no case of their own end here, so a reference to a pack is
        // returned for every input.
        default:
            return gifts.starterPack;
    }
}

// These strings are part of the saved keys. Changing one would cut a pack off from its stored end
// time and rule marks.
std::string TimerGiftIcon::GiftName(GiftType type) {
    switch (type) {
        case GiftType::StarterPack:
            return "StarterPack";
        case GiftType::ProgressBooster:
            return "ProgressBooster";
        case GiftType::ExtraCoins:
            return "ExtraCoins";
        case GiftType::FireworkBlast:
            return "FireworkBlast";
        case GiftType::LivesBundle:
            return "LivesBundle";
        case GiftType::SeasonGift:
            return "SeasonGift";
        case GiftType::JokerPack:
            return "JokerPack";
    }
    return {};
}

int TimerGiftIcon::GetTimerPackTime(GiftType type) {
    const long long left = Utility::GetLeftTime(EndKey(type));
    // The cap comes before the narrowing, as a larger value might not survive the cast to int. A
    // time already past gives 0.
    return left > 0 ? static_cast<int>(left > INT32_MAX ? INT32_MAX : left) : 0;
}

void TimerGiftIcon::SetTimerPackTime(GiftType type, int minute) {
    const engine::DeviceClock* clock = engine::DeviceClock::Installed();
    // With no clock installed nothing is saved, so an earlier end time stays in force.
    if (clock == nullptr) return;
    // Multiplying as double keeps large minute counts from overflowing int; 120 minutes gives 7200
    // seconds.
    Utility::SaveTime(EndKey(type), clock->Now().AddSeconds(static_cast<double>(minute) * 60));
}

int TimerGiftIcon::GetGiftState(GiftType type, int index) {
    return engine::PlayerPrefs::GetInt("GiftIndex" + GiftName(type) + std::to_string(index), 0);
}

void TimerGiftIcon::SetGiftState(GiftType type, int index, int value) {
    engine::PlayerPrefs::SetInt("GiftIndex" + GiftName(type) + std::to_string(index), value);
}

// The outer list holds alternative rules, and every condition inside one rule must hold. The first
// rule that holds and has state 0 is marked 1 and gives true, so asking has a side effect: a
// second call passes over that rule and succeeds only through another one.
bool TimerGiftIcon::ShowGiftPanel(GiftType type) {
    const GiftData::GiftPackData& pack = PackOf(type);
    for (std::size_t i = 0; i < pack.triggerTypes.size(); ++i) {
        bool holds = true;
        const auto& conditions = pack.triggerTypes[i];
        for (std::size_t j = 0; j < conditions.size() && holds; ++j) {
            // A condition without a matching value is tested against 0, so a values table shorter
            // than the types table is not read past its end.
            const int v = i < pack.triggerValues.size() && j < pack.triggerValues[i].size()
                              ? pack.triggerValues[i][j]
                              : 0;
            holds = Holds(conditions[j], v);
        }
        if (holds && GetGiftState(type, static_cast<int>(i)) == 0) {
            SetGiftState(type, static_cast<int>(i), 1);
            return true;
        }
    }
    // A pack with no rules is due on every call and leaves no mark.
    return pack.triggerTypes.empty();
}

// Hours are not wrapped into days: 100000 seconds reads 27:46:40.
std::string TimerGiftIcon::TimeText(long long t) {
    if (t < 0) t = 0;
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, t % 3600 / 60, t % 60);
}

void TimerGiftIcon::Start() {
    ShowIcon();
    InvokeRepeating("ShowIcon", 1, 1, [this] { ShowIcon(); });
    Invoke("ShowOfferText", 1, [this] { ShowOfferText(); });
}

void TimerGiftIcon::ShowIcon() {
    int shortest = 0;
    for (int kind = 1; kind <= 7; ++kind) {
        const int left = GetTimerPackTime(static_cast<GiftType>(kind));
        // A shortest of 0 means no running pack has been found yet. Times of 0, 500 and 120 leave
        // 120.
        if (left > 0 && (shortest == 0 || left < shortest)) shortest = left;
    }
    if (auto* object = slot.Get()) object->SetActive(shortest > 0);
    if (auto* text = timeText.Get()) text->SetText(TimeText(shortest));
}

void TimerGiftIcon::Enter() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void TimerGiftIcon::ShowOfferText() {
    engine::Text* out = timeText.Get();
    engine::Text* in = offerText.Get();
    if (out != nullptr && in != nullptr) {
        engine::Transform& leaving = out->transform();
        // Once out at 40, the label jumps to -40 so that its next entry rises from below. The
        // half-second move is shorter than the two seconds before the swap back.
        engine::DoLocalMoveY(leaving, 40, 0.5f).OnComplete([&leaving] {
            leaving.SetLocalPosition({0, -40, 0});
        });
        engine::DoLocalMoveY(in->transform(), 0, 0.5f);
    }
    // Stands outside the check, so the alternation goes on even when a label is missing.
    Invoke("ShowTimeText", 2, [this] { ShowTimeText(); });
}

// The same swap with the labels exchanged; the two methods together make a four-second cycle.
void TimerGiftIcon::ShowTimeText() {
    engine::Text* out = offerText.Get();
    engine::Text* in = timeText.Get();
    if (out != nullptr && in != nullptr) {
        engine::Transform& leaving = out->transform();
        engine::DoLocalMoveY(leaving, 40, 0.5f).OnComplete([&leaving] {
            leaving.SetLocalPosition({0, -40, 0});
        });
        engine::DoLocalMoveY(in->transform(), 0, 0.5f);
    }
    Invoke("ShowOfferText", 2, [this] { ShowOfferText(); });
}
