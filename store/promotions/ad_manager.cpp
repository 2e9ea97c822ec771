/*
 * Loads the lists of promoted games, fetches their pictures and holds what the promotion views
 * show. Each list takes the same path: a cached copy is parsed at once, a fresh reply is fetched
 * and stored, and that reply is parsed in this run only if nothing was cached. CheckLoadAd is the
 * gate for all but the icon list; it runs at start, when the open-level count changes and when the
 * big or left loader ends. Pictures and links sit in parallel vectors, so a change to one must be
 * made to its partner.
 */
#include "store/promotions/ad_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/host/url_opener.h"
#include "engine/render/pixmap.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"
#include "foundation/art/art_library.h"
#include "foundation/core/process_reset.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/data/pref_keys.h"
#include "store/notify/system_notify.h"
#include "store/promotions/big_ad.h"
#include "store/promotions/promo_images.h"

CORVANE_RESET_AT_START(AdManager::isIconAdReady, AdManager::actionIconAdReady, AdManager::listSpriteBigMore,
                       AdManager::listMarketUrlBigMore, AdManager::listSpriteSmallMore,
                       AdManager::listMarketUrlSmallMore, AdManager::isMoreGamesLoaded,
                       AdManager::moreGameCount, AdManager::actionMoreGamesChanged);

namespace {

using engine::PlayerPrefs;

constexpr float kIconWait = 0.2f;
constexpr float kLeftWait = 0.3f;
constexpr float kMoreWait = 0.3f;
// Where a store link is shown on the desktop: the store's web page of the app.
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

int OpenLevels() {
    return LevelDataManagerCV::Instance().OpenLevelsCount();
}

// The bare link is the key, the same one that BigAd::OpenMarket and MoreGamesPage::Tap write; a
// link never tapped reads 0.
int Counter(const std::string& link) {
    return PlayerPrefs::GetInt(link, 0);
}

// A built-in icon: the game's own icon from the art library.
engine::SpritePtr BuiltInIcon(int index) {
    // The remainder keeps the index within the six pictures: 5 stays 5, 6 wraps to 0.
    return ArtLibrary::Get("promo/game/" + std::to_string(index % AdManager::kBuiltInIcons));
}

}  // namespace

const std::vector<std::string>& AdManager::BuiltInLinks() {
    static const std::vector<std::string> links = {"market://details?id=fernquill.solitaire.tripeaks",
                                                   "market://details?id=fernquill.spider",
                                                   "market://details?id=fernquill.freecell",
                                                   "market://details?id=fernquill.pyramid",
                                                   "market://details?id=fernquill.mahjong",
                                                   "market://details?id=fernquill.klondike"};
    return links;
}

void AdManager::Create(engine::Scene& scene) {
    // The handle is filled in Awake, so a second call does nothing while the first manager is
    // alive.
    if (instance_.Get() != nullptr) return;
    scene.CreateObject("AdManager")->AddComponent<AdManager>();
}

void AdManager::Awake() {
    instance_ = engine::Handle<AdManager>(this);
    // The statics belong to this run's manager.
    isIconAdReady = false;
    isMoreGamesLoaded = false;
    moreGameCount = 0;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    // BigAd is a process-wide singleton and outlives this component, so its lists and rotation
    // have to be emptied by hand.
    BigAd::Instance().Reset();
    SystemNotify::bigAdLoaded = [] { return BigAd::Instance().hasBigAdLoaded; };
    SystemNotify::moreGamesLoaded = [] { return isMoreGamesLoaded; };
}

void AdManager::Start() {
    // The built-in icons are announced below without waiting for the network. LoadIconAdSprite
    // signals again once the listed pictures are in, so a listener must expect the signal more
    // than once.
    StartCoroutine(LoadIconList());
    AppendBuiltInIcons();
    isIconAdReady = true;
    actionIconAdReady();
    CheckLoadAd();
    openLevelChanged_ =
        LevelDataManagerCV::Instance().actionOpenLevelChanged.Connect([this] { CheckLoadAd(); });
}

void AdManager::OnDestroy() {
    // The connected lambda holds a bare `this`, so it must not outlive the component.
    openLevelChanged_.Disconnect();
    SystemNotify::bigAdLoaded = nullptr;
    SystemNotify::moreGamesLoaded = nullptr;
}

// Starts at most one loader per call, and a loader that ends calls back for the next. With five
// open levels at start, the first call starts the big list, its end starts the left list, and the
// end of that starts more-games. With two open levels only the big list starts; the rest wait for
// the level signal. Each flag is set before its routine starts, so a call made meanwhile cannot
// start the same loader twice.
void AdManager::CheckLoadAd() {
    const int open = OpenLevels();
    if (open >= 2 && !hadLoadBig) {
        hadLoadBig = true;
        StartCoroutine(BigAd::Instance().LoadItems());
        return;
    }
    if (open > 2 && !hadLoadLeft) {
        hadLoadLeft = true;
        StartCoroutine(LoadLeftList());
        return;
    }
    if (open > 3 && !hadLoadMore) {
        hadLoadMore = true;
        StartCoroutine(LoadMoreGames());
    }
}

int AdManager::GetIconAdTapTimes(const std::string& link) {
    if (!promo::AppIdOfLink(link)) return 0;
    // The prefix keeps icon taps apart from the counter stored under the bare link.
    return PlayerPrefs::GetInt("tap_times" + link, 0);
}

bool AdManager::OpenStoreLink(const std::string& link) {
    const std::optional<std::string> id = promo::AppIdOfLink(link);
    if (!id) {
        engine::log::Error("promotions: {} is not a store link; not opened", promo::Shown(link));
        return false;
    }
    // Only the id taken from the link goes into the address; the rest of the link never reaches
    // the opener. True means the link was accepted and handed over, not that a page appeared.
    engine::UrlOpener::Open(std::string(kStorePage) + *id);
    return true;
}

// ---- the icon list

engine::Routine AdManager::LoadIconList() {
    const std::string cached = PlayerPrefs::GetString(kIconCacheKey);
    if (!cached.empty()) ParseNetContent(cached);
    // Shared ownership keeps the reply alive while the fetch is suspended. In the condition below
    // KeepReply must stay on the left of the &&, or a fresh reply would not be stored when a
    // cached copy exists.
    auto reply = std::make_shared<promo::ListReply>();
    co_await promo::FetchList(kIconPath, reply);
    // A downloaded list serves this launch only when no copy was cached; otherwise the next one.
    if (promo::KeepReply(kIconCacheKey, *reply) && cached.empty()) ParseNetContent(reply->body);
}

void AdManager::ParseNetContent(const std::string& text) {
    for (promo::Entry& entry : promo::ParseIconList(text)) {
        if (std::find(adLoadedMarketURL.begin(), adLoadedMarketURL.end(), entry.link) !=
            adLoadedMarketURL.end())
            continue;
        if (iconQueue.size() >= promo::kMostIconEntries) break;
        iconQueue.push_back(std::move(entry));
    }
    StartCoroutine(LoadIconAdSprite());
}

engine::Routine AdManager::LoadIconAdSprite() {
    std::vector<promo::Entry> queue;
    // Taking the whole queue leaves iconQueue empty for the next list, and entries added while
    // this routine is suspended cannot disturb the loop.
    queue.swap(iconQueue);
    // Backwards, each loaded entry in front: the loaded ones end in list order ahead of those ready before.
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        auto image = std::make_shared<engine::SpritePtr>();
        co_await promo::LoadImage(*it, promo::kIconCache, image);
        // The link is looked up again because ParseNetContent checks only against entries already
        // loaded: a link listed twice is queued twice, and the second copy is dropped here.
        if (*image && std::find(adLoadedMarketURL.begin(), adLoadedMarketURL.end(), it->link) ==
                          adLoadedMarketURL.end()) {
            listAppIconSprite.insert(listAppIconSprite.begin(), *image);
            adLoadedMarketURL.insert(adLoadedMarketURL.begin(), it->link);
        }
        co_await engine::Wait(kIconWait);
    }
    IconAdSort();
    actionIconAdReady();
}

// Exchange sort, fewest taps first, over downloaded and built-in icons alike. Tap counts 3, 0, 1
// become 0, 3, 1 in the first pass and 0, 1, 3 in the second. Both vectors swap together so each
// picture keeps its link. Writing the bound as i + 1 < n avoids the wrap that n - 1 would give on
// an empty list.
void AdManager::IconAdSort() {
    const std::size_t n = adLoadedMarketURL.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (GetIconAdTapTimes(adLoadedMarketURL[j]) < GetIconAdTapTimes(adLoadedMarketURL[i])) {
                std::swap(adLoadedMarketURL[i], adLoadedMarketURL[j]);
                std::swap(listAppIconSprite[i], listAppIconSprite[j]);
            }
        }
    }
}

void AdManager::AppendBuiltInIcons() {
    const std::vector<std::string>& links = BuiltInLinks();
    for (int i = 0; i < kBuiltInIcons; ++i) {
        adLoadedMarketURL.push_back(links[static_cast<std::size_t>(i)]);
        listAppIconSprite.push_back(BuiltInIcon(i));
    }
}

// ---- the left list

engine::Routine AdManager::LoadLeftList() {
    const std::string cached = PlayerPrefs::GetString(kLeftCacheKey);
    engine::log::Info("promotions: data folder {}, cached left list of {} bytes",
                      engine::DataFolder::Get().string(), cached.size());
    if (!cached.empty()) StartCoroutine(ParseLeftNextContent(cached));
    auto reply = std::make_shared<promo::ListReply>();
    co_await promo::FetchList(kLeftPath, reply);
    // Stored before the early return, so the next launch gets the fresh list even when this one
    // runs on the cached copy.
    const bool kept = promo::KeepReply(kLeftCacheKey, *reply);
    if (!cached.empty()) co_return;
    if (kept) {
        StartCoroutine(ParseLeftNextContent(reply->body));
    } else {
        CheckLoadAd();  // nothing to show: the more-games list may load all the same
    }
}

// The text is taken by value because the routine is started without being awaited: the caller's
// string may be gone by the time this one resumes.
engine::Routine AdManager::ParseLeftNextContent(std::string text) {
    leftAdSprite.clear();
    leftAdUrl.clear();
    for (const promo::Entry& entry : promo::ParseLeftList(text)) {
        auto image = std::make_shared<engine::SpritePtr>();
        co_await promo::LoadImage(entry, promo::kLeftCache, image);
        if (*image) {
            leftAdSprite.push_back(*image);
            leftAdUrl.push_back(entry.link);
        }
        co_await engine::Wait(kLeftWait);
        if (static_cast<int>(leftAdSprite.size()) >= kMostLeftImages) break;
    }
    // Called even if no picture loaded, so an empty left list does not hold up the more-games
    // list.
    CheckLoadAd();
    if (!leftAdSprite.empty()) {
        engine::log::Info("#### left loaded");
        isLeftLoaded = true;
    }
}

// ---- the more-games list

engine::Routine AdManager::LoadMoreGames() {
    const std::string cached = PlayerPrefs::GetString(kMoreCacheKey);
    engine::log::Info("#### load more");
    if (!cached.empty()) StartCoroutine(LoadMoreGamesContent(cached));
    auto reply = std::make_shared<promo::ListReply>();
    co_await promo::FetchList(pathMoreGames, reply);
    if (promo::KeepReply(kMoreCacheKey, *reply) && cached.empty())
        StartCoroutine(LoadMoreGamesContent(reply->body));
}

engine::Routine AdManager::LoadMoreGamesContent(std::string text) {
    // The flag stays down while the lists are refilled, so the views do not take a half-filled
    // page for a loaded one.
    isMoreGamesLoaded = false;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    for (const promo::Entry& entry : promo::ParseMoreList(text)) {
        auto image = std::make_shared<engine::SpritePtr>();
        co_await promo::LoadImage(entry, promo::kMoreCache, image);
        if (*image) {
            (entry.big ? listSpriteBigMore : listSpriteSmallMore).push_back(*image);
            (entry.big ? listMarketUrlBigMore : listMarketUrlSmallMore).push_back(entry.link);
        }
        // Reading stops at the fourth small picture, so a big entry listed after it is not loaded.
        // Failed pictures do not count towards the four.
        if (static_cast<int>(listSpriteSmallMore.size()) >= kMoreSmallEntries) break;
        co_await engine::Wait(kMoreWait);
    }
    if (!listSpriteBigMore.empty() && listSpriteSmallMore.size() > 3) {
        isMoreGamesLoaded = true;
        engine::log::Info("#### more loaded");
    }
    // Runs whether or not the list was complete, because it also sends the signal on which the
    // buttons and badges refresh.
    UpdateMoreCount();
}

bool AdManager::IsMoreTaped(int index) {
    const std::string link = GetMoreMarketUrl(index);
    return !link.empty() && Counter(link) == 1;
}

std::string AdManager::GetMoreMarketUrl(int index) {
    if (index == 0) return listMarketUrlBigMore.empty() ? std::string() : listMarketUrlBigMore.front();
    // Index 3 gives small entry 2. A negative index turns into a huge unsigned value here and is
    // refused by the test below; an entry that is not loaded gives an empty link.
    const std::size_t small = static_cast<std::size_t>(index - 1);
    if (index < 0 || small >= listMarketUrlSmallMore.size()) return {};
    return listMarketUrlSmallMore[small];
}

engine::SpritePtr AdManager::GetMoreMarketSprite(int index) {
    if (index == 0) return listSpriteBigMore.empty() ? nullptr : listSpriteBigMore.front();
    const std::size_t small = static_cast<std::size_t>(index - 1);
    if (index < 0 || small >= listSpriteSmallMore.size()) return nullptr;
    return listSpriteSmallMore[small];
}

void AdManager::UpdateMoreCount() {
    moreGameCount = 0;
    if (isMoreGamesLoaded) {
        // The bound is inclusive: index 0 is the big entry and 1 to 4 are the small ones, five in
        // all.
        for (int i = 0; i <= kMoreSmallEntries; ++i) {
            const std::string link = GetMoreMarketUrl(i);
            if (!link.empty() && Counter(link) == 0) ++moreGameCount;
        }
    }
    actionMoreGamesChanged();
}
