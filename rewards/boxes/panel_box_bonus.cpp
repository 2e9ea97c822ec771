/*
 * Runs one level box from countdown to claim through the stages Closed, Opening, Claimable and
 * Claimed, which decide what a tap, the back key or a scene change may do. While the box is shut,
 * ShowTime recomputes the wait, the price and the button layout once a second. Opening marks the
 * box collected in the saved data, then a coroutine copies the table row into bonus_ and reveals
 * it. Claim closes the panel and hands bonus_ and the stored callback to a payout coroutine on the
 * panel manager, so the payment does not depend on this panel staying open.
 */
#include "rewards/boxes/panel_box_bonus.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/boxes/box_payout.h"
#include "rewards/boxes/panel_box_again.h"
#include "rewards/free_coins/reward_video.h"
#include "rewards/popup/panel_bonus_get.h"
#include "store/system_porting.h"

namespace {

constexpr const char* kShowTime = "ShowTime";
constexpr int kRewardColumn = 3;
constexpr float kButtonSpread = 140;  // the open and video buttons' distance from the middle  // columns 3 to
                                      // 12 of a box's row are its reward vector

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void PlayTap() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(type);
}

}  // namespace

bool PanelBoxBonus::Open(std::function<void()> onDone) {
    PanelManager* panels = PanelManager::instance();
    const int box = DataManager::GetLevelBoxIndex();
    if (panels == nullptr || box < 0 || box >= static_cast<int>(DataManager::levelBoxData.size())) {
        engine::log::Error("PanelBoxBonus: {}; the level box stays shut",
                           panels ? fmt::format("no level box {} set up", box) : "no panel manager");
        return false;
    }
    // Static, so it can be set before the panel enters. Opening again replaces a callback that has
    // not run yet.
    onDone_ = std::move(onDone);
    panels->EnterPanel(PanelType::BoxBonus);
    return true;
}

// Clamps the saved index to the table's rows, for an entry that did not pass the range check in
// Open: with three boxes, -1 gives 0 and 5 gives 2.
int PanelBoxBonus::BoxIndex() const {
    const int last = static_cast<int>(DataManager::levelBoxData.size()) - 1;
    const int box = DataManager::GetLevelBoxIndex();
    return box < 0 ? 0 : (box > last ? last : box);
}

void PanelBoxBonus::OnEnter() {
    PanelBase::OnEnter();
    if (PanelLinks::hideBottomAds) PanelLinks::hideBottomAds();
    stage_ = Stage::Closed;
    box_ = BoxIndex();
    // Drawn once directly, so the texts and buttons fit box_ before the timer takes over.
    ShowTime();
    InvokeRepeating(kShowTime, 0, 1, [this] { ShowTime(); });
    if (auto* box = skeletonGraphic.Get()) {
        box->gameObject().SetActive(true);
        box->animation().SetAnimation(0, "close", true);
    }
    if (auto* light = skeletonGraphic1.Get()) {
        light->gameObject().SetActive(false);
        light->animation().SetAnimation(0, "close", true);
    }
    Show(slot, false);
    Show(exitButton, true);
    Show(goldButton, true);
    Show(videoButton, true);
    Show(claimButton, false);
    if (auto* text = videoText.Get())
        text->SetText(std::to_string(DataManager::levelBoxData[static_cast<std::size_t>(box_)][1]) + "M");
}

void PanelBoxBonus::OnExit() {
    PanelBase::OnExit();
    CancelInvoke(kShowTime);
    Show(engine::Handle<engine::GameObject>(skeletonGraphic ? &skeletonGraphic->gameObject() : nullptr),
         false);
    Show(engine::Handle<engine::GameObject>(skeletonGraphic1 ? &skeletonGraphic1->gameObject() : nullptr),
         false);
    // Closed unopened: the map's road goes on. A claimed box finishes when its payout ends.
    if (stage_ == Stage::Closed) Finish();
}

void PanelBoxBonus::OnBackPressed() {
    switch (stage_) {
        case Stage::Closed:
            return PanelBase::OnBackPressed();
        case Stage::Opening:
            return;  // the box is open and its reward not yet shown: the key waits
        case Stage::Claimable:
            return Claim();
        // Claim has already sent the panel away and the payout runs without it, so there is
        // nothing left to close.
        case Stage::Claimed:
            return;
    }
}

void PanelBoxBonus::OnLoadScene() {
    CancelInvoke(kShowTime);
    // The coins come from the table and not from bonus_, because bonus_ is filled only after the
    // opening wait and may still hold an earlier box. The stage becomes Claimed first, so a later
    // Claim returns without paying again.
    if (stage_ == Stage::Opening || stage_ == Stage::Claimable) {
        stage_ = Stage::Claimed;
        const int coins = DataManager::levelBoxData[static_cast<std::size_t>(box_)][kRewardColumn];
        engine::log::Info("PanelBoxBonus: the scene changed before the claim; {} coins paid at once", coins);
        DataManager::ChangeGoldCount(coins);
    }
    PanelBase::OnLoadScene();
    Finish();
}

// Empties onDone_ before calling it. A second Finish then does nothing, and a callback that opens
// the panel again does not have its new callback wiped.
void PanelBoxBonus::Finish() {
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
}

void PanelBoxBonus::ShowTime() {
    // Columns of the row used here: 0 is the full wait in minutes, 2 the price for skipping all of
    // it.
    const auto& row = DataManager::levelBoxData[static_cast<std::size_t>(box_)];
    const int t = DataManager::GetLevelBoxTime();
    if (auto* text = timeText.Get())
        text->SetText(fmt::format("{:02}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60));
    Show(timeGo, t > 0);
    // The price falls in step with the time left and is rounded down. With a wait of 60 minutes
    // and a full price of 100, 1800 seconds left cost 1800 / 3600 * 100 = 50. The cast to double
    // matters: in whole numbers the division would give 0 for any time below the full wait.
    price = static_cast<int>(static_cast<double>(t) / (row[0] * 60) * row[2]);
    if (auto* text = priceText.Get()) text->SetText(std::to_string(price));
    Show(priceGo, t > 0);
    // Only while the box is still shut: once it opens its buttons stay hidden. Without the video button the
    // open button stands alone in the middle.
    if (stage_ == Stage::Closed) {
        Show(videoButton, t > 0);
        if (auto* gold = goldButton.Get()) {
            auto& rect = engine::RectTransform::Of(*gold);
            rect.SetAnchoredPosition({t > 0 ? -kButtonSpread : 0, rect.anchoredPosition().y});
        }
    }
    Show(freeGo, t <= 0);
}

void PanelBoxBonus::ButtonGold() {
    if (stage_ != Stage::Closed) return;
    PlayTap();
    if (DataManager::GetLevelBoxTime() > 0) {
        ShowTime();  // the price of this very second
        // Too few coins lead to the shop with nothing taken. The stage stays Closed, so the button
        // works again afterwards.
        if (DataManager::GetGoldCount() < price) return Enter(PanelType::GoldShop);
        DataManager::ChangeGoldCount(-price);
    }
    OpenBox();
}

// Needs a ready video, permission to show ads and enough open levels; otherwise the "not ready"
// panel comes up. Neither way opens the box here, so the stage stays Closed.
void PanelBoxBonus::ButtonVideo() {
    if (stage_ != Stage::Closed) return;
    PlayTap();
    if (RewardVideo::Ready() && DataManager::CanShowAD() &&
        LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel) {
        RewardVideo::SetBonusType(kVideoBonusType);
        SystemPorting::OpenVideoAd();
        return;
    }
    Enter(PanelType::PassVideoNotReady);
}

void PanelBoxBonus::OpenBox() {
    // Saved before the animation starts, so an interruption cannot leave the box stored as still
    // waiting.
    DataManager::SetLevelBoxCollected(box_, true);
    DataManager::SetLevelBoxTime(0);
    // Set before the coroutine, so another tap on the coin or video button stops at its stage
    // check and cannot charge twice.
    stage_ = Stage::Opening;
    StartCoroutine(OpenAni());
}

engine::Routine PanelBoxBonus::OpenAni() {
    Show(exitButton, false);
    Show(goldButton, false);
    Show(videoButton, false);
    if (auto* box = skeletonGraphic.Get()) {
        box->animation().SetAnimation(0, "oppen1", true);
        box->animation().AddAnimation(0, "oppen2", true, -0.1f);
    }
    if (auto* light = skeletonGraphic1.Get()) {
        light->gameObject().SetActive(true);
        light->animation().SetAnimation(0, "oppen3", true);
        light->animation().AddAnimation(0, "oppen4", true, -0.1f);
    }
    // The reward is read and shown only after the opening clips have had their 1.6 seconds; until
    // then bonus_ must not be relied on.
    co_await engine::Wait(kOpenSeconds);

    DataManager::SetLevelBoxCollected(box_, true);
    const auto& row = DataManager::levelBoxData[static_cast<std::size_t>(box_)];
    for (std::size_t k = 0; k < bonus_.size(); ++k) {
        // Entry k sits in column 3 + k, so bonus_[0] is the coins from column 3 and bonus_[9]
        // comes from column 12. Entries of 0 keep their slot hidden.
        bonus_[k] = row[kRewardColumn + k];
        if (auto* text = bonusText[k].Get()) text->SetText("x" + std::to_string(bonus_[k]));
        Show(bonusSlot[k], bonus_[k] > 0);
    }
    PanelBonusGet::normalBonus = bonus_;
    if (auto* group = slot.Get()) {
        group->SetActive(true);
        // The slot grows from nothing while it rises from -50 to 300, both within the same half
        // second.
        group->transform().SetLocalScale({0, 0, 0});
        group->transform().SetLocalPosition({0, -50, 0});
        engine::DoScale(group->transform(), 1, kSlotRiseSeconds);
        engine::DoLocalMove(group->transform(), {0, 300, 0}, kSlotRiseSeconds);
    }
    OnOpenBox.Raise();
    co_await engine::Wait(kSlotRiseSeconds);
    // Claimable only once the slot has finished rising, about 2.1 seconds after the opening began.
    // Before that Claim returns at once.
    stage_ = Stage::Claimable;
    Show(claimButton, true);
}

void PanelBoxBonus::Claim() {
    if (stage_ != Stage::Claimable) return;
    // Changed before the panel closes, so a repeated tap is refused and OnExit does not take the
    // box for one left unopened.
    stage_ = Stage::Claimed;
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("PanelBoxBonus: no panel manager to pay the level box from");
        return;
    }
    panels->ExitPanel();
    PanelBoxAgain::boxType = PanelBoxAgain::kLevelBox;
    // Both static fields are set before the payout starts, as the offer of a second row follows
    // it.
    PanelBoxAgain::openBoxAgain = RewardVideo::Ready();
    // These two fields only record the split, such as ten shares of 3 for 30 coins; the payout
    // itself receives the full bonus_.
    goldValue = SplitCoins(bonus_[0]);
    goldGoCount = static_cast<int>(goldValue.size());
    // Ownership of the callback moves to the payout, so a Finish on the way finds it empty and the
    // caller is not told too early.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    panels->StartCoroutine(
        box_payout::PayOut(bonus_, CoinFlyArt{goldTemplate, goldCountText, interval}, std::move(done)));
}

void PanelBoxBonus::ExitPanel() {
    if (stage_ != Stage::Closed) return;  // the close button is hidden from the opening on
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
