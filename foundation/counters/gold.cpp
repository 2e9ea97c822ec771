/*
 * Keeps the coin text in step with DataManager, rereading the count on enable, on start and at
 * each coin change. The change connection lasts from OnEnable to OnDisable.
 */
#include "foundation/counters/gold.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"

void Gold::OnEnable() {
    SetInstance(this);
    goldChange_ = DataManager::OnGoldChange.Connect([this] { ShowGold(); });
    ShowGold();
}

void Gold::OnDisable() {
    goldChange_.Disconnect();
}

void Gold::Start() {
    ShowGold();
}

void Gold::ShowGold() {
    if (goldText) goldText->SetText(std::to_string(DataManager::GetGoldCount()));
}

void Gold::ButtonAdd() {
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("Gold: no panel manager to open the coin shop");
        return;
    }
    panels->EnterPanel(PanelType::GoldShop);
}

void Gold::ShowAni() {
    // A second pulse begun midway would take the enlarged scale as its resting size.
    if (ani_) return;
    ani_ = true;
    // The tween may finish after this component is destroyed, so the callback checks a handle
    // instead of using this.
    const engine::Handle<Gold> self(this);
    engine::DoScale(transform(), 1.1f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).OnComplete([self] {
        if (self) self->ani_ = false;
    });
}
