#include <functional>
#include <string>
#include "app/scene/screens.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "levelscene/settings/panel_pause.h"
#include "store/notify/system_notify.h"
#include "store/offers/prefabs/offer_prefabs.h"
#include "store/prefabs/store_prefabs.h"
#include "store/promotions/prefabs/promo_prefabs.h"
#include "store/shops/prefabs/shop_prefabs.h"

namespace app {

// The host addresses its callbacks to the object "SystemNotify" by name; it stays for the whole run with
// the managers. The shops are loaded by PanelManager from their builders on first use.
void PlaceStore(engine::GameObject& level, engine::GameObject& /*game*/, engine::GameObject& managers) {
    RegisterStorePrefabs();
    RegisterShopPrefabs();
    RegisterPromoPrefabs();
    if (engine::GameObject* canvas = level.parent()) BuildPromoOverlays(*canvas);
    BuildLevelScenePromotions(level);
    RegisterOfferPrefabs();
    BuildLevelSceneOffers(level, &PanelRate::OnRate);
    auto* notify = managers.CreateChild("SystemNotify")->AddComponent<SystemNotify>();
    notify->goldTemplate = kCoinTokenPrefab;
    notify->goldCountText = kCoinFlyLabelPrefab;
}

namespace {

// Lets the store add its pieces to a panel that an earlier subsystem builds: the panel's builder is kept
// and what the store adds follows it each time the panel is made. A builder kept from an earlier scene of
// the process already carries the addition.
struct StoreAddition {
    engine::PrefabBuilder build;
    std::function<void(engine::GameObject&)> add;
    engine::GameObject* operator()(engine::Scene& scene, engine::GameObject* parent) const {
        engine::GameObject* root = build(scene, parent);
        if (root) add(*root);
        return root;
    }
};

void AddToPanel(const char* name, std::function<void(engine::GameObject&)> add) {
    engine::PrefabBuilder build = engine::Prefabs::Find(name);
    if (!build) {
        engine::log::Error("store: no panel \"{}\" to add to", name);
        return;
    }
    if (build.target<StoreAddition>() != nullptr) return;
    engine::Prefabs::Register(name, StoreAddition{std::move(build), std::move(add)});
}

}  // namespace

// The settings panel carries the more-games button and its unseen count; the more-cards panel's
// five-cards button its colour test.
void PlaceStoreOnPanels() {
    AddToPanel("UISetting", AddMoreGamesToSettings);
    AddToPanel("UIAddMovesAndBoosters", AddColorTestToMoreCards);
}

}  // namespace app
