/*
 * Runs the prize wheel: takes the price in coins, draws a sector by weight, turns the wheel to it
 * and pays the prize through the BonusGet popup. Spin settles the prize before the turn starts and
 * keeps it in bonusIndex, and TurnEnded hands it over; turning_ blocks a second spin in between.
 * ShouldShowSpin works apart from this: it opens a timed window once enough levels are open, and
 * sets index, the row whose weights later spins use.
 */
#include "rewards/spin/panel_spin.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/popup/panel_bonus_get.h"
#include "rewards/spin_icon.h"
#include "store/system_porting.h"

CORVANE_RESET_AT_START(PanelSpin::index);

namespace {

constexpr int kWindowMinutes = 30;
// Entry 0 is a placeholder for the threshold, entry 1 the window in minutes, and the rest are the
// sector weights. The weights add up to 100 (four of 15, four of 10), matching the roll in Spin.
constexpr PanelSpin::Row kWeights{0, kWindowMinutes, 15, 15, 15, 15, 10, 10, 10, 10};
const engine::Color kGrey(0.7f, 0.7f, 0.7f, 1);

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
}

}  // namespace

const std::array<PanelSpin::Row, PanelSpin::kRows>& PanelSpin::spinData() {
    static const std::array<Row, kRows> rows = [] {
        std::array<Row, kRows> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = kWeights;
            out[i][0] = kThresholds[i];
        }
        return out;
    }();
    return rows;
}

// More than a question: each call opens at most one new window and records it. The result tells
// only whether the panel should show itself.
bool PanelSpin::ShouldShowSpin() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    const auto& rows = spinData();
    for (int i = 0; i < kRows; ++i) {
        const int threshold = rows[static_cast<std::size_t>(i)][0];
        // Skips rows not reached yet and rows opened before; the search goes on, so it doesn't
        // rely on the thresholds being sorted.
        if (threshold > open || SpinIcon::GetSpinOpen(threshold)) continue;
        SpinIcon::SetSpinOpen(threshold, true);
        SpinIcon::SetSpinEndTime(rows[static_cast<std::size_t>(i)][1]);
        index = i;
        const std::string tipKey = "SpinPanelTip" + std::to_string(i);
        // The window is already open by now. The stored tip key only keeps the panel from showing
        // itself twice for the same row.
        if (engine::PlayerPrefs::GetInt(tipKey, 0) != 0) return false;
        engine::PlayerPrefs::SetInt(tipKey, 1);
        return true;
    }
    return false;
}

// Adds up the weights until the sum passes the roll. A roll of 62 passes 15, 30, 45 and 60 and
// stops at 70, giving sector 4. A row out of range uses row 0, and a roll past the total gives the
// last sector.
int PanelSpin::SectorFor(int roll, int row) {
    const Row& weights = spinData()[static_cast<std::size_t>(row < 0 || row >= kRows ? 0 : row)];
    int sum = 0;
    for (int k = 0; k < kSectors; ++k) {
        sum += weights[static_cast<std::size_t>(2 + k)];
        if (roll < sum) return k;
    }
    return kSectors - 1;
}

void PanelSpin::GetData() {
    PanelBase::GetData();
    InvokeRepeating("Timer", 0, 1, [this] {
        if (engine::Text* text = timer.Get()) text->SetText(SpinIcon::TimerText(SpinIcon::GetSpinTime()));
    });
}

void PanelSpin::OnEnter() {
    PanelBase::OnEnter();
    bonusIndex = 0;
    if (engine::GameObject* body = panel.Get()) {
        auto& rect = engine::RectTransform::Of(*body);
        rect.SetAnchoredPosition({0, kHiddenY});
        engine::DoAnchorPos(rect, {0, 0}, kSlideSeconds).SetEase(engine::Ease::OutQuad);
    }
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(DataManager::spinPrice));
    // The button follows turning_, so it stays off if a turn is still running when the panel is
    // entered.
    ShowButtonState(!turning_);
}

void PanelSpin::OnExit() {
    if (PanelLinks::resetBottomAds) PanelLinks::resetBottomAds();
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::PanelExit);
    engine::GameObject* body = panel.Get();
    if (!body) {
        gameObject().SetActive(false);
        return;
    }
    // The object stays active until the slide ends, or the panel would vanish before moving. The
    // handle guards against the panel being gone by then.
    engine::DoAnchorPos(engine::RectTransform::Of(*body), {0, kHiddenY}, kSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Handle<PanelSpin>(this)] {
            if (self) self->gameObject().SetActive(false);
        });
}

void PanelSpin::Spin() {
    PlayButtonSound();
    if (turning_) return;  // one spin at a time: the button is off while the wheel turns
    // With too few coins the shop opens instead, and nothing is taken or drawn.
    if (DataManager::GetGoldCount() < DataManager::spinPrice) {
        if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid("Spin");
    ShowButtonState(false);
    DataManager::ChangeGoldCount(-DataManager::spinPrice);
    bonusIndex = SectorFor(engine::Random::Global().Range(0, 100), index);
    turning_ = true;

    engine::GameObject* wheel = table.Get();
    if (!wheel) {
        engine::log::Error("PanelSpin: no wheel to turn; the reward is paid at once");
        TurnEnded();
        return;
    }
    // An earlier rotation still running would add to this one and spoil the final angle.
    engine::DoKill(wheel->transform());
    const float current = wheel->transform().localEulerAngles().z;
    // The turn is relative, so the current angle is taken off: the wheel makes five full turns
    // (1800 degrees) and stops at -45 times the sector. From 90 with sector 2 it turns by -1980
    // and ends at -1890, the same as -90.
    engine::DoLocalRotateBy(wheel->transform(),
                            {0, 0, -45.0f * static_cast<float>(bonusIndex) - 1800 - current}, kTurnSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Handle<PanelSpin>(this)] {
            if (self) self->TurnEnded();
        });
}

void PanelSpin::TurnEnded() {
    turning_ = false;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    // Emptied first, so rewards left by an earlier caller aren't paid again.
    PanelBonusGet::normalBonus = {};
    // Sectors follow the popup's slots from 2 on: sector 3 pays one of tool 3 in slot 5, and
    // sector 7 one undo in slot 9.
    PanelBonusGet::normalBonus[static_cast<std::size_t>(bonusIndex + 2)] = 1;
    // The popup grants the vector as it opens, so both statics must be set before this call.
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::BonusGet);
    ShowButtonState(true);
}

void PanelSpin::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}

void PanelSpin::ShowButtonState(bool canClick) {
    engine::GameObject* button = spinButton.Get();
    if (!button) return;
    const engine::Color tint = canClick ? engine::Color::White() : kGrey;
    // Pictures and texts are tinted along with the button itself, so the whole button looks off.
    for (auto* image : button->GetComponentsInChildren<engine::Image>(true))
        image->SetColor(tint);
    for (auto* text : button->GetComponentsInChildren<engine::Text>(true))
        text->SetColor(tint);
    for (auto* b : button->GetComponentsInChildren<engine::Button>(true))
        b->SetInteractable(canClick);
}
