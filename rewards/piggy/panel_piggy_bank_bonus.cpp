/*
 * Copies the saved coins into the static fields of PanelBonusGet, opens that popup and then sets
 * the piggy to zero. The amount has to be written before EnterPanel, because the popup pays on
 * opening.
 */
#include "rewards/piggy/panel_piggy_bank_bonus.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/popup/panel_bonus_get.h"

void PanelPiggyBankBonus::GetBonus() {
    engine::PlayerPrefs::SetInt(kOpenKey, 0);
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("PanelPiggyBankBonus: no panel manager; the piggy keeps its coins");
        return;
    }
    panels->ExitPanel();
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    PanelBonusGet::normalBonus = {};
    PanelBonusGet::normalBonus[0] = piggy.CurrentGems();
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    panels->EnterPanel(PanelType::BonusGet);
    // The popup has paid the coins on opening; the piggy is emptied, its index unchanged.
    piggy.SetCurrentGems(0);
    // SetCurrentGems stores the value without raising the signal, so connected views learn of the
    // empty piggy only through this call.
    piggy.changeAction.Raise();
}
