#include "app/scene/screens.h"
#include "engine/core/game_object.h"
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

}  // namespace app
