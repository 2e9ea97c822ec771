/*
 * Shows the live calendar and carries out a claim. RefreshContent, run at opening, once a second
 * and after a claim, derives the whole display from DailyLoginMode's wait and day index. A claim
 * reads the index, grants that day, opens the popup, and only then stamps the mode, which moves
 * the index on; a timer closes the panel afterwards.
 */
#include "rewards/login/ui_daily_login.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/utility.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "localisation/multi_language.h"
#include "rewards/boosters/booster_model.h"
#include "rewards/login/daily_login_mode.h"

namespace {

constexpr const char* kRefreshTimer = "Refresh";
constexpr const char* kCloseTimer = "Close";
constexpr int kTitleText = 22;
constexpr int kYouHaveGotText = 23;
constexpr int kJokerText = 24;
constexpr int kUndoText = 29;
constexpr int kNextRewardText = 10;
constexpr int kComeBackText = 144;

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void UIDailyLogin::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    CancelInvoke(kRefreshTimer);
    InvokeRepeating(kRefreshTimer, 1, 1, [this] { RefreshContent(); });
}

void UIDailyLogin::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke(kRefreshTimer);
    // Closed by hand before its timer: the timer must not close whatever panel is on top by then.
    CancelInvoke(kCloseTimer);
}

void UIDailyLogin::RefreshContent() {
    DailyLoginMode& mode = DailyLoginMode::Instance();
    const int wait = mode.GetNextBonusTime();
    const int day = mode.BonusIndex();

    if (engine::Text* line = textNext.Get()) {
        // A wait of -1 hides the line, as there is neither a claim nor a countdown to announce.
        line->gameObject().SetActive(wait >= 0);
        if (wait == 0)
            line->SetText(Text(kComeBackText));
        else if (wait > 0)
            line->SetText(Text(kNextRewardText) + " " + Utility::GetWatchString(static_cast<float>(wait)));
        MultiLanguage::SetFont(*line);
    }
    for (int i = 0; i < kDays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (engine::Text* text = textDays[k].Get()) {
            text->SetText(std::to_string(i + 1));
            MultiLanguage::SetFont(*text);
        }
        // With index 2 and an hour to wait, slots 0 and 1 are ticked and 2 to 6 dimmed; once the
        // wait is 0, slot 2 is marked and no longer dimmed. After day 7 the index is 0, so the
        // ticks are gone and the seven slots are dimmed until midnight.
        const bool claimed = i < day;
        const bool today = i == day;
        SetShown(objHaveClaim[k], claimed);
        SetShown(objCurrent[k], today && wait == 0);
        // Days still to come are dimmed, and so is today while it waits for its midnight.
        SetShown(objMasks[k], i > day || (today && wait != 0));
    }
    if (engine::Button* claim = buttonClaim.Get()) claim->SetInteractable(wait == 0);
    mode.TimePassOneSeconds();
}

void UIDailyLogin::OnButtonClaimTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    DailyLoginMode& mode = DailyLoginMode::Instance();
    if (mode.GetNextBonusTime() != 0) {
        engine::log::Info("UIDailyLogin: no day is ready to claim");
        return;
    }
    // The wait alone does not cover a claim just before midnight: at 23:59:59 the next day becomes
    // ready while the close timer still runs.
    if (IsInvoking(kCloseTimer)) return;  // claimed already; the panel is about to close
    const int day = mode.BonusIndex();
    GrantDay(day);
    if (day < kDays - 1) {
        // The picture is the item's number less 3, so GameItem and UISuccessfullType must stay in
        // step; a value inserted into one would shift the pictures.
        UISuccessful::SetType(
            static_cast<UISuccessfullType>(static_cast<int>(rewardItems[static_cast<std::size_t>(day)]) - 3),
            Text(kTitleText), PopupContent(day));
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    }
    mode.SaveBonusTime();
    RefreshContent();
    Invoke(kCloseTimer, kCloseDelaySeconds, [this] { OnCloseButtonTaped(); });
}

void UIDailyLogin::GrantDay(int index) {
    if (index < 0 || index >= kDays) {
        engine::log::Error("UIDailyLogin: no login day {}", index);
        return;
    }
    // Day 6 pays two boosters directly. Its entry in rewardItems serves only to choose the popup's
    // picture.
    if (index == 5) {
        BoosterModel::Instance().ChangeCount(BoosterType::Joker, 1, true);
        BoosterModel::Instance().ChangeCount(BoosterType::Undo, 1, true);
        return;
    }
    GameItems::AddItem(rewardItems[static_cast<std::size_t>(index)], 1);
    if (index == kDays - 1) GameItems::AddItem(rewardItems[kDays], 1);
}

std::string UIDailyLogin::PopupContent(int index) {
    if (index == 5) return Text(kYouHaveGotText) + " 1 " + Text(kJokerText) + " 1 " + Text(kUndoText);
    // Item names lie in the language table in GameItem order, so the item's number is added to a
    // base id. The index is not checked here.
    const int kind = static_cast<int>(rewardItems[static_cast<std::size_t>(index)]);
    return Text(kYouHaveGotText) + " 1 " + Text(187 + kind);
}
