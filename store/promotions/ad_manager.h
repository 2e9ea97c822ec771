#pragma once
// The promotion manager: the maker's other games, from four lists on its server that unlock with the
// count of open levels (the icon list at once, the big list at 2, the left list at 3, the more-games list
// at 4), one loader at a time. Each list's last good reply is kept in the preference store and drives the
// next launch; each image is kept as a file in the data folder. Without a configured server nothing is
// asked for and only the cached copies and the six built-in icon entries show.
//
// Every entry is checked before it is kept (promo_list.h): only validated store links are shown, opened or
// used as tap-counter keys, and only validated ids name cache files.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "store/promotions/promo_list.h"

namespace engine {
class Scene;
}

class AdManager : public engine::Component {
  public:
    static constexpr const char* kIconCacheKey = "icon_ad_string_content";
    static constexpr const char* kLeftCacheKey = "left_ad_string_content";
    static constexpr const char* kMoreCacheKey = "more_ad_string";
    static constexpr const char* kIconPath = "/ad/get_games_from_cocos2d.php?id=0&lang=zh";
    static constexpr const char* kLeftPath = "/left_ad/left_ad.php?id=143&lang=en";
    static constexpr int kMostLeftImages = 5;
    static constexpr int kMoreSmallEntries = 4;
    static constexpr int kBuiltInIcons = 6;
    static inline const std::string projId = std::string(promo::kProjId);

    // Creates the object "AdManager" with the manager once per run; the pyramid controller calls it.
    static void Create(engine::Scene& scene);
    static AdManager* Instance() { return instance_.Get(); }

    // Ready icon entries, in display order (parallel).
    std::vector<std::string> adLoadedMarketURL;
    std::vector<engine::SpritePtr> listAppIconSprite;
    // Icon entries queued for loading.
    std::vector<promo::Entry> iconQueue;
    static inline bool isIconAdReady = false;
    static inline engine::Signal<> actionIconAdReady;

    std::vector<engine::SpritePtr> leftAdSprite;
    std::vector<std::string> leftAdUrl;
    bool isLeftLoaded = false;

    std::string pathMoreGames = "/ad/new_more/new_more.php?lang=en&id=31";
    static inline std::vector<engine::SpritePtr> listSpriteBigMore;
    static inline std::vector<std::string> listMarketUrlBigMore;
    static inline std::vector<engine::SpritePtr> listSpriteSmallMore;
    static inline std::vector<std::string> listMarketUrlSmallMore;
    static inline bool isMoreGamesLoaded = false;
    static inline int moreGameCount = 0;
    static inline engine::Signal<> actionMoreGamesChanged;

    bool hadLoadBig = false;
    bool hadLoadLeft = false;
    bool hadLoadMore = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the next loader the open-level count allows: big (2), else left (3), else more-games (4).
    void CheckLoadAd();
    static int GetIconAdTapTimes(const std::string& link);
    // More-games entry index: 0 the first big entry, k >= 1 the small entry k - 1.
    static bool IsMoreTaped(int index);
    static std::string GetMoreMarketUrl(int index);
    static engine::SpritePtr GetMoreMarketSprite(int index);
    static void UpdateMoreCount();

    // Opens a validated store link through the platform's opener (anything else is refused and logged).
    static bool OpenStoreLink(const std::string& link);

    // The built-in icon entries' store links.
    static const std::vector<std::string>& BuiltInLinks();

  private:
    engine::Routine LoadIconList();
    void ParseNetContent(const std::string& text);
    engine::Routine LoadIconAdSprite();
    void IconAdSort();
    void AppendBuiltInIcons();
    engine::Routine LoadLeftList();
    engine::Routine ParseLeftNextContent(std::string text);
    engine::Routine LoadMoreGames();
    engine::Routine LoadMoreGamesContent(std::string text);

    static inline engine::Handle<AdManager> instance_;
    engine::Connection openLevelChanged_;
};
