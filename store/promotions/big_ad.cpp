/*
 * Loads the big list's pictures one by one, sorts them by stored click counts and hands them out
 * in rotation. Pictures and links are parallel vectors, and showIndex picks the same entry from
 * both, so a click goes to the picture last handed out. When parsing ends, or a first fetch brings
 * nothing, control returns to AdManager, which may start its next list.
 */
#include "store/promotions/big_ad.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/data/pref_keys.h"
#include "store/promotions/ad_manager.h"
#include "store/promotions/promo_images.h"
#include "store/promotions/promo_list.h"

void BigAd::Reset() {
    spriteBigAd.clear();
    listMarketUrl.clear();
    hasBigAdLoaded = false;
    hasStartAdLoaded = false;
    showIndex = 0;
    showTimes = 0;
}

engine::Routine BigAd::LoadItems() {
    hasBigAdLoaded = false;
    const std::string cached = engine::PlayerPrefs::GetString(kCacheKey);
    if (!cached.empty()) {
        co_await Parse(cached);
        auto reply = std::make_shared<promo::ListReply>();
        co_await promo::FetchList(urlAd, reply);
        // The result is not needed: this launch already runs on the cached list, and the reply is
        // for the next one.
        promo::KeepReply(kCacheKey, *reply);
        co_return;
    }
    auto reply = std::make_shared<promo::ListReply>();
    co_await promo::FetchList(urlAd, reply);
    if (promo::KeepReply(kCacheKey, *reply)) {
        co_await Parse(reply->body);
    } else if (AdManager* manager = AdManager::Instance()) {
        // Nothing to show: the next list may load all the same.
        manager->CheckLoadAd();
    }
}

engine::Routine BigAd::Parse(std::string text) {
    spriteBigAd.clear();
    listMarketUrl.clear();
    int attempts = 0;
    for (const promo::Entry& entry : promo::ParseBigList(text)) {
        if (entry.load) {
            auto image = std::make_shared<engine::SpritePtr>();
            co_await promo::LoadImage(entry, promo::kBigCache, image);
            if (*image) {
                spriteBigAd.push_back(*image);
                listMarketUrl.push_back(entry.link);
            }
        }
        // Entries that are skipped or fail count as well, so five bad entries end the loop with no
        // picture.
        ++attempts;
        hasStartAdLoaded = true;
        if (attempts >= kMostAttempts) break;
        co_await engine::Wait(kWaitBetween);
    }
    SortByClickCOunt();
    // At least three pictures are needed before the promotions count as loaded.
    if (spriteBigAd.size() > 2) hasBigAdLoaded = true;
    if (AdManager* manager = AdManager::Instance()) manager->CheckLoadAd();
}

// Ends in ascending order although the test looks reversed, because the inner loop runs over the
// whole list: clicks 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. Starting j at i + 1 without turning
// the comparison round would sort the other way.
void BigAd::SortByClickCOunt() {
    const std::size_t n = listMarketUrl.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (engine::PlayerPrefs::GetInt(listMarketUrl[i], 0) <
                engine::PlayerPrefs::GetInt(listMarketUrl[j], 0)) {
                std::swap(listMarketUrl[i], listMarketUrl[j]);
                std::swap(spriteBigAd[i], spriteBigAd[j]);
            }
        }
    }
}

engine::SpritePtr BigAd::GetAdSprite() {
    if (spriteBigAd.empty()) return nullptr;
    // Each call moves the rotation. From a fresh start, calls 1 and 2 give picture 0, calls 3 to 5
    // picture 1, and call 6 picture 2. The index keeps growing and is wrapped only when used.
    if (++showTimes > 2) {
        ++showIndex;
        showTimes = 0;
    }
    return spriteBigAd[static_cast<std::size_t>(showIndex) % spriteBigAd.size()];
}

void BigAd::OpenMarket() {
    if (listMarketUrl.empty()) return;
    const std::string& link = listMarketUrl[static_cast<std::size_t>(showIndex) % listMarketUrl.size()];
    engine::PlayerPrefs::SetInt(link, SaturatingSum(engine::PlayerPrefs::GetInt(link, 0), 1));
    AdManager::OpenStoreLink(link);
    engine::log::Info("promotions: opened {}", promo::Shown(link));
    ++showIndex;
    showTimes = 0;
}
