/*
 * Shows the gold balance, redrawn on each gold change while enabled, and opens the coin shop on a
 * tap.
 */
#include "match/boosters/coin_item.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"

void CoinItem::OnEnable() {
    goldChange_ = DataManager::OnGoldChange.Connect([this] { RefreshContent(); });
    // Changes made while the counter was disabled were not heard, so the balance is read afresh
    // here.
    RefreshContent();
}

void CoinItem::OnDisable() {
    // The connected lambda holds a bare this pointer.
    goldChange_.Disconnect();
}

void CoinItem::RefreshContent() {
    if (TextCount) TextCount->SetText(std::to_string(DataManager::GetGoldCount()));
}

void CoinItem::OnButtonTaped() {
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (PanelManager* panels = PanelManager::instance()) {
        panels->EnterPanel(PanelType::GoldShop);
    } else {
        engine::log::Error("CoinItem: no panel manager to open the coin shop");
    }
}
