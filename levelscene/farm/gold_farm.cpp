/*
 * Keeps the coin label in step with the stored gold and shows a burst when it grows. ShowGold runs
 * on gold changes, on enabling and at start, comparing the stored amount with goldCount, the
 * amount last shown; the instance set in Awake also gives AnimalGoldAni its flight target.
 */
#include "levelscene/farm/gold_farm.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/scene_manager.h"

void GoldFarm::Awake() {
    instance_ = engine::Handle<GoldFarm>(this);
    DataManager::OnGoldChange.Connect(*this, [this] { ShowGold(); });
}

void GoldFarm::Start() {
    goldCount = DataManager::GetGoldCount();
    ShowGold();
}

void GoldFarm::OnEnable() {
    ShowGold();
}

void GoldFarm::ShowGold() {
    const int coins = DataManager::GetGoldCount();
    const SceneManager* screens = SceneManager::instance();
    const bool onFarm = screens && screens->nowScene == SceneType::Feed;
    if (coins > goldCount && onFarm && icon && !goldEffect.empty() && engine::Prefabs::Has(goldEffect)) {
        if (engine::GameObject* burst = engine::Prefabs::Instantiate(goldEffect, scene(), icon.Get()))
            scene().Destroy(burst, 1);
    }
    // Updated even without a burst, so coins earned on another screen do not set one off later on
    // the farm.
    goldCount = coins;
    if (engine::Text* text = goldText.Get()) text->SetText(std::to_string(coins));
}

void GoldFarm::ButtonAdd() {
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("GoldFarm: no panel manager; the coin shop is not opened");
        return;
    }
    panels->EnterPanel(PanelType::GoldShop);
}
