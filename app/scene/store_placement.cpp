#include "app/scene/screens.h"
#include "engine/core/game_object.h"
#include "store/notify/system_notify.h"
#include "store/prefabs/store_prefabs.h"
#include "store/shops/prefabs/shop_prefabs.h"

namespace app {

// The host addresses its callbacks to the object "SystemNotify" by name; it stays for the whole run with
// the managers. The shops are loaded by PanelManager from their builders on first use.
void PlaceStore(engine::GameObject& /*level*/, engine::GameObject& /*game*/, engine::GameObject& managers) {
    RegisterStorePrefabs();
    RegisterShopPrefabs();
    auto* notify = managers.CreateChild("SystemNotify")->AddComponent<SystemNotify>();
    notify->goldTemplate = kCoinTokenPrefab;
    notify->goldCountText = kCoinFlyLabelPrefab;
}

}  // namespace app
