#pragma once
// The builders of the shops, registered with engine::Prefabs under their panel-type names ("GoldShop",
// "LivesShop", "ToolShop", "ToolShop2", "CloseAds", "SweetGift"), and of the coin fly's token and total
// ("Store/CoinToken", "Store/CoinFlyLabel").
inline constexpr const char* kCoinTokenPrefab = "Store/CoinToken";
inline constexpr const char* kCoinFlyLabelPrefab = "Store/CoinFlyLabel";

// Registers what is not registered yet; calling it again changes nothing.
void RegisterShopPrefabs();
