/*
 * Turns the statics a caller has set into one ten-slot vector, shows it and grants it. OnEnter
 * runs the whole pass through ShowBonus: BuildVector, then Grant unless alreadyGranted is set,
 * then the choice between the coins line and the many-slot layout. The statics must therefore be
 * set before the panel is entered. A coins-only opening also starts a timer ending in
 * CoinLineTimeUp, which exits or, with another panel on top, leaves a flag for OnResume.
 */
#include "rewards/popup/panel_bonus_get.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/lives/lives_model.h"
#include "store/timer_gift_icon.h"

CORVANE_RESET_AT_START(PanelBonusGet::bonusType, PanelBonusGet::jokerBonusType, PanelBonusGet::bundleIdx,
                       PanelBonusGet::normalBonus, PanelBonusGet::alreadyGranted);

namespace {

// The timers go by name so that they can be cancelled; OnEnter and OnExit cancel the first, while
// the second runs on after the popup has closed.
constexpr const char* kCoinLineTimer = "CoinLineExit";
constexpr const char* kAfterExitTimer = "ShowPanelAfterExit";

// The pack's bonus numbers, or nullptr (logged) when the settings hold fewer than `needed`.
const std::vector<int>* Bonus(const GiftData::GiftPackData& pack, std::size_t needed, const char* name) {
    if (pack.bonus.size() < needed) {
        engine::log::Error("PanelBonusGet: the {} pack has {} bonus numbers, {} needed; nothing granted",
                           name, pack.bonus.size(), needed);
        return nullptr;
    }
    return &pack.bonus;
}

// Slot of tool t.
constexpr std::size_t Tool(int t) {
    // Slots 0 and 1 are coins and lives, so tool 0 sits in slot 2 and tool 6 in slot 8. A 7 would
    // land on the undo slot.
    return static_cast<std::size_t>(t + 2);
}

}  // namespace

// Starts from zeros, so a slot the pack doesn't mention stays hidden and grants nothing. It only
// computes: the granting is left to Grant.
PanelBonusGet::RewardVector PanelBonusGet::BuildVector(BonusType type) {
    RewardVector v{};
    const GiftData& gifts = DataManager::FixedData();
    switch (type) {
        case BonusType::Normal:
            return normalBonus;
        case BonusType::FirstGift:
            v[0] = DataManager::GetShopFirstCoinsCount();
            v[1] = 5;
            v[Tool(0)] = 5;
            return v;
        case BonusType::NormalGift: {
            // Checked against the tool table before the index is used for either the coins or the
            // tools.
            if (bundleIdx < 0 || bundleIdx >= static_cast<int>(DataManager::giftToolValue.size())) {
                engine::log::Error("PanelBonusGet: no coin-shop bundle {}; nothing granted", bundleIdx);
                return v;
            }
            v[0] = DataManager::GetShopBundleCoinsCount(bundleIdx);
            const int tools = DataManager::giftToolValue[static_cast<std::size_t>(bundleIdx)];
            // Tools 0 to 5 and undo get the same count; tool 6 is not part of these bundles.
            for (int t = 0; t <= 5; ++t)
                v[Tool(t)] = tools;
            v[9] = tools;
            return v;
        }
        case BonusType::SweetGift:
            v[1] = 5;
            for (int t = 0; t <= 5; ++t)
                v[Tool(t)] = 2;
            return v;
        case BonusType::SaleGift:
            if (const auto* b = Bonus(gifts.starterPack, 2, "starter")) {
                v[0] = (*b)[1];
                v[Tool(0)] = (*b)[0];
            }
            return v;
        case BonusType::JokerGift: {
            if (jokerBonusType < 0 || jokerBonusType > 2) {
                engine::log::Error("PanelBonusGet: no joker pack {}; nothing granted", jokerBonusType);
                return v;
            }
            if (const auto* b = Bonus(gifts.jokerPack, 6, "joker")) {
                // The settings hold one pair per variant, tool count first and coins second.
                // Variant 2 reads numbers 4 and 5, which is why six are needed.
                const auto j = static_cast<std::size_t>(jokerBonusType);
                v[0] = (*b)[2 * j + 1];
                v[Tool(0)] = (*b)[2 * j];
            }
            return v;
        }
        case BonusType::ProgressGift:
            // The settings' order is not the slot order: number 1 goes to tool 2, number 2 to tool
            // 0, number 3 to tool 4 and number 4 to tool 1.
            if (const auto* b = Bonus(gifts.progressBooster, 5, "progress")) {
                v[0] = (*b)[0];
                v[Tool(0)] = (*b)[2];
                v[Tool(1)] = (*b)[4];
                v[Tool(2)] = (*b)[1];
                v[Tool(4)] = (*b)[3];
            }
            return v;
        case BonusType::ToolGift:
            if (const auto* b = Bonus(gifts.fireworkBlast, 2, "firework")) {
                v[0] = (*b)[1];
                v[Tool(6)] = (*b)[0];
            }
            return v;
        case BonusType::LifeGift:
            if (const auto* b = Bonus(gifts.livesBundle, 2, "lives")) {
                v[0] = (*b)[1];
                v[1] = (*b)[0];
            }
            return v;
        case BonusType::SeasonGift1:
            // Both season packs share one list: this one reads numbers 0 to 3, the other 4 to 8.
            // Nine are asked for in both cases, so a short list grants neither.
            if (const auto* b = Bonus(gifts.seasonGift, 9, "season")) {
                v[0] = (*b)[0];
                v[1] = (*b)[2];
                v[Tool(0)] = (*b)[3];
                v[Tool(engine::Random::Global().Range(3, 6))] += (*b)[1];
            }
            return v;
        case BonusType::SeasonGift2:
            if (const auto* b = Bonus(gifts.seasonGift, 9, "season")) {
                v[0] = (*b)[4];
                v[1] = (*b)[6];
                v[Tool(6)] = (*b)[7];
                v[9] = (*b)[8];
                v[Tool(engine::Random::Global().Range(3, 6))] += (*b)[5];
            }
            return v;
    }
    // Reached only by a value cast from outside the enumeration, as each listed kind returns
    // above.
    engine::log::Error("PanelBonusGet: no pack kind {}; a popup of 0 coins", static_cast<int>(type));
    return v;
}

void PanelBonusGet::OnEnter() {
    PanelBase::OnEnter();
    // A timer pending from an earlier opening would close this one too soon.
    CancelInvoke(kCoinLineTimer);
    exitWhenTop_ = false;
    ShowBonus();
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BonusGet);
}

void PanelBonusGet::OnExit() {
    // A timer that outlived the panel could find another one on top and set exitWhenTop_ for an
    // opening that is already over.
    CancelInvoke(kCoinLineTimer);
    exitWhenTop_ = false;
    PanelBase::OnExit();
}

void PanelBonusGet::OnResume() {
    PanelBase::OnResume();
    // The coins line's time ran out while another panel stood above it: it leaves now.
    if (exitWhenTop_) Invoke(kCoinLineTimer, 0, [this] { CoinLineTimeUp(); });
}

void PanelBonusGet::ShowBonus() {
    // Built once and used for both showing and granting: the season packs draw a random tool, so a
    // second build could grant a different one from the one shown.
    const RewardVector v = BuildVector(bonusType);
    shown_ = v;

    for (std::size_t i = 0; i < kSlotCount; ++i) {
        std::string label;
        // The lives markers are negative and would be hidden by this test, so their branches below
        // switch the slot on themselves.
        bool shown = v[i] > 0;
        if (i == 0) {
            label = std::to_string(v[0]);
        } else if (i == 1 && v[1] == kUnlimitedLivesMarker) {
            label = "UnLimitLife";
            shown = true;
        } else if (i == 1 && v[1] == kMaxLivesMarker) {
            label = "MaxLife+1";
            shown = true;
        } else {
            label = "x" + std::to_string(v[i]);
        }
        if (auto* text = bonusSlotText[i].Get()) text->SetText(label);
        if (auto* slot = bonusSlot[i].Get()) slot->SetActive(shown);
    }

    // Everything is granted now, as the popup opens; closing it grants nothing more.
    if (!alreadyGranted) Grant(v);
    alreadyGranted = false;

    if (auto* text = singleGoldText.Get()) text->SetText(std::to_string(v[0]));

    // Two separate questions: 30 coins alone give coinsOnly and nonZero 1, while a single tool
    // gives nonZero 1 in the many-slot layout. An all-zero vector also counts as coins only and
    // shows the line with 0.
    bool coinsOnly = true;
    int nonZero = 0;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // Compared with 0 and not with "above 0", so a lives marker counts as a reward and keeps
        // the popup open.
        if (i > 0 && v[i] != 0) coinsOnly = false;
        if (v[i] != 0) ++nonZero;
    }
    if (auto* many = muitSlot.Get()) many->SetActive(!coinsOnly);
    if (auto* single = singleSlot.Get()) {
        single->SetActive(coinsOnly);
        if (coinsOnly) {
            auto& rect = engine::RectTransform::Of(*single);
            // Slides still running from an earlier opening would pull the line away from its new
            // course.
            engine::Tween::Kill(rect);
            // The resting place is read on the first opening only. Later the line may still stand
            // 250 higher, where it slid out, and reading it again would move the rest up each
            // time.
            const engine::Vec2 rest = restCoinLine_.value_or(rect.anchoredPosition());
            restCoinLine_ = rest;
            rect.SetAnchoredPosition({rest.x, rest.y + kCoinLineRise});
            engine::DoAnchorPosY(rect, rest.y, 0.5f).SetEase(engine::Ease::OutBack);
            // Waits out the 2 seconds, so the slide out begins as the timer below comes due.
            engine::DoAnchorPosY(rect, rest.y + kCoinLineRise, 0.5f)
                .SetEase(engine::Ease::InBack)
                .SetDelay(kCoinLineSeconds);
        }
    }
    if (coinsOnly) Invoke(kCoinLineTimer, kCoinLineSeconds, [this] { CoinLineTimeUp(); });

    // A lone reward is drawn half as large again and gets its own bottom decoration.
    const float scale = nonZero == 1 ? 1.5f : 1.0f;
    for (auto& slot : bonusSlot) {
        if (auto* s = slot.Get()) s->transform().SetLocalScale({scale, scale, 1});
    }
    if (auto* one = objBottomOne.Get()) one->SetActive(nonZero == 1);
    if (auto* bottom = imageBottom.Get()) bottom->SetEnabled(nonZero != 1);
}

void PanelBonusGet::Grant(const RewardVector& v) {
    DataManager::ChangeGoldCount(v[0]);
    // The markers -1 and -2 must not be added as lives; the caller has already granted what they
    // stand for.
    if (v[1] > 0) LivesModel::Instance().AddLives(v[1]);
    DataManager::ChangeUnDoCount(v[9]);
    for (int t = 0; t <= 6; ++t)
        DataManager::ChangeToolCount(t, v[Tool(t)]);
}

void PanelBonusGet::CoinLineTimeUp() {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) return;
    // The framework closes whichever panel is on top: the line leaves only when it is that panel, so its
    // timer never closes a panel that opened over it.
    if (panels->TopPanel() != this) {
        // Not dropped, only put off: OnResume tries again once this panel is back.
        exitWhenTop_ = true;
        return;
    }
    exitWhenTop_ = false;
    Exit();
}

void PanelBonusGet::Exit() {
    // Closes whichever panel is on top, so call it while this popup is that panel.
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
    Invoke(kAfterExitTimer, 0.5f, [this] { ShowPanel(); });
}

void PanelBonusGet::ShowPanel() {
    TimerGiftIcon::ShowGiftPanel();
}
