#pragma once
// The full-screen promotions: the big list's images with their store links, sorted least clicked first,
// handed out in rotation (the first image twice, each later one three times) and opened in the store.
// One per process, created on first use.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "foundation/core/base_singleton.h"

class BigAd : public BaseSingleton<BigAd> {
  public:
    static constexpr const char* kCacheKey = "big_ad_string";
    static constexpr int kMostAttempts = 5;
    static constexpr float kWaitBetween = 0.6f;

    std::string urlAd = "/newgame/bigad.php?id=0&lang=zh";
    std::vector<engine::SpritePtr> spriteBigAd;
    std::vector<std::string> listMarketUrl;
    bool hasBigAdLoaded = false;
    bool hasStartAdLoaded = false;
    int showIndex = 0;
    int showTimes = 0;

    // The big list's routine (run on the promotion manager): the cached list drives this launch and a fresh
    // reply is stored for the next; without a cache the reply is fetched, stored and parsed.
    engine::Routine LoadItems();
    // The next full-screen image by the rotation rule; nullptr while none is loaded.
    engine::SpritePtr GetAdSprite();
    // Counts a click on the current entry, opens its store link and moves the rotation on.
    void OpenMarket();
    // Least clicked first.
    void SortByClickCOunt();

    // A new process's state (the promotion manager's start).
    void Reset();

  private:
    friend class BaseSingleton<BigAd>;
    BigAd() = default;
    engine::Routine Parse(std::string text);
};
