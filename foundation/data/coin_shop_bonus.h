#pragma once
// The coin-shop bonus share every shop amount pays with: 0, 0.25, 0.5 or 1, and 0 from the start of a
// run until the store's ExtraCoins badge works it out (it is ExtraCoins::extraCoins there). The player
// data reads it here, below the store.
struct CoinShopBonus {
    static inline float extraCoins = 0;
};
