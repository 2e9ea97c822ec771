// The promotions end to end against the loopback server: the four lists unlocking with the open levels,
// their replies and images cached and served again, failures keeping the cache, hostile lists, taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/game_object.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/render/pixmap.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "foundation/art/art_library.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/ui_manager.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/promotions/ad_manager.h"
#include "store/promotions/big_ad.h"
#include "store/promotions/more_games.h"
#include "store/promotions/promo_views.h"
#include "tests/support/headless_world.h"

namespace {

using engine::PlayerPrefs;
using testing_support::HeadlessWorld;
using testing_support::Reply;
namespace fs = std::filesystem;

// Encodes one flat 8 x 8 picture, as JPEG at quality 75 or as PNG, and returns the raw bytes in a
// string so that they can be a reply's body. The hostile-list test patches the PNG form by byte
// offset, so the default has to stay PNG.
std::string Image(bool jpeg = false) {
    engine::Pixmap pixels(8, 8, {200, 80, 40, 255});
    const std::vector<std::uint8_t> bytes = jpeg ? pixels.EncodeJpeg(75) : pixels.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Builds the link form the lists carry. Everything up to and including "id=" is 20 characters
// long, which the icon-tap test relies on when it cuts the id back out.
std::string Link(const std::string& id) {
    return "market://details?id=" + id;
}

// The lists of a server with every kind of entry, and their images.
class PromoServer {
  public:
    explicit PromoServer(HeadlessWorld& world) : world_(world) {}

    // The address a list gives for an image. Serve() routes the same "/img/" path, so both must
    // get the same name, and the cached-start test counts image downloads by that prefix.
    std::string Url(const std::string& name) { return "http://" + world_.server().host() + "/img/" + name; }
    void Serve(const std::string& name, bool jpeg = false) {
        world_.server().Route("/img/" + name, {200, Image(jpeg)});
    }

    // Routes all four lists and every image they name. Icon, big and left lists are link*image*
    // pairs, while the more-games list puts the image first. Each list ends with a trailing
    // separator. The entry counts 2, 3, 2 and 5 are what the tests expect back.
    void All() {
        std::string icon;
        for (const char* id : {"i1", "i2"}) {
            icon += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png");
        }
        world_.server().Route(AdManager::kIconPath, {200, icon});
        std::string big;
        for (const char* id : {"b1", "b2", "b3"}) {
            big += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png");
        }
        world_.server().Route("/newgame/bigad.php?id=0&lang=zh", {200, big});
        std::string left;
        for (const char* id : {"l1", "l2"}) {
            left += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png");
        }
        world_.server().Route(AdManager::kLeftPath, {200, left});
        std::string more;
        for (const char* id : {"mb", "m1", "m2", "m3", "m4"}) {
            // The first entry's image is "mbb.jpg" although its link's id is "mb". The cached file
            // is later expected as "moremb.jpg", which shows that the file name comes from the id
            // in the link and not from the image's address.
            const std::string image = std::string(id) + (std::string(id) == "mb" ? "b.jpg" : ".jpg");
            // Image before link, the reverse of the other three lists.
            more += Url(image) + "*" + Link(id) + "*";
            Serve(image, true);
        }
        world_.server().Route("/ad/new_more/new_more.php?lang=en&id=31", {200, more});
    }

  private:
    // Held by reference, so the world has to be declared before the PromoServer that serves it.
    HeadlessWorld& world_;
};

// Counts the requests whose whole path, query string included, equals the given one. The requests
// are held in one local so that both iterators belong to the same container.
int Asked(HeadlessWorld& world, const std::string& path) {
    const auto requests = world.server().Requests();
    return static_cast<int>(std::count(requests.begin(), requests.end(), path));
}

class PromotionsFlow : public ::testing::Test {
  protected:
    PromotionsFlow() {
        // The handler captures this fixture and outlives the constructor, so the destructor must
        // clear it, or a later open would write into a destroyed vector.
        engine::UrlOpener::SetHandler([this](const std::string& url) { opened.push_back(url); });
    }
    ~PromotionsFlow() override { engine::UrlOpener::SetHandler(nullptr); }

    // Starts the world and then sets the number of open levels through the manager. No time passes
    // here for the lists, so a test has to call Advance() before it can expect one to be loaded.
    void StartAt(HeadlessWorld& world, int openLevels) {
        world.store().SetInt("IsTalk", 1);
        world.Start();
        LevelDataManagerCV::Instance().SetOpenLevelsCount(openLevels);
    }

    // Level n opens as the game opens it: level n - 1 is won.
    static void Unlock(int level) { LevelDataManagerCV::Instance().SetLevelStarCount(level - 1, 1); }

    // The addresses in the order they were opened. Store links arrive here already turned into
    // their web form.
    std::vector<std::string> opened;
};

// Walks one world from one open level to four. At each step the list that is due has been asked
// for exactly once and the next one not at all, which pins the thresholds: icons at 1, big at 2,
// left at 3, more games at 4.
TEST_F(PromotionsFlow, EachListUnlocksAtItsOpenLevelCountAndCachesItsReplyAndImages) {
    HeadlessWorld world;
    PromoServer server(world);
    server.All();
    world.store().SetInt("open_level_count_cv", 1);
    StartAt(world, 1);
    world.Advance(3);
    EXPECT_EQ(Asked(world, AdManager::kIconPath), 1);
    EXPECT_EQ(Asked(world, "/newgame/bigad.php?id=0&lang=zh"), 0);
    AdManager* manager = AdManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(AdManager::isIconAdReady);
    // The two served entries are added to the built-in ones; they do not replace them.
    EXPECT_EQ(manager->adLoadedMarketURL.size(), 2u + AdManager::kBuiltInIcons);
    EXPECT_TRUE(fs::exists(world.dataFolder() / "icon_adi1.png"));

    Unlock(2);  // the big list, and only it
    world.Advance(4);
    EXPECT_EQ(Asked(world, "/newgame/bigad.php?id=0&lang=zh"), 1);
    EXPECT_EQ(Asked(world, AdManager::kLeftPath), 0);
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_TRUE(fs::exists(world.dataFolder() / "bigadb1_h.png"));
    EXPECT_FALSE(PlayerPrefs::GetString(BigAd::kCacheKey).empty());

    Unlock(3);
    world.Advance(3);
    EXPECT_EQ(Asked(world, AdManager::kLeftPath), 1);
    EXPECT_EQ(Asked(world, "/ad/new_more/new_more.php?lang=en&id=31"), 0);
    EXPECT_TRUE(manager->isLeftLoaded);
    EXPECT_TRUE(fs::exists(world.dataFolder() / "leftl1Pause.png"));

    Unlock(4);
    world.Advance(4);
    EXPECT_EQ(Asked(world, "/ad/new_more/new_more.php?lang=en&id=31"), 1);
    EXPECT_TRUE(AdManager::isMoreGamesLoaded);
    // All five entries count as unseen, because none has been tapped in this fresh store.
    EXPECT_EQ(AdManager::moreGameCount, 5);
    EXPECT_TRUE(fs::exists(world.dataFolder() / "moremb.jpg"));
    // The hook is tested for being set before it is called, since calling an empty function object
    // would throw.
    EXPECT_TRUE(SystemNotify::moreGamesLoaded && SystemNotify::moreGamesLoaded());
    for (const char* key : {AdManager::kIconCacheKey, AdManager::kLeftCacheKey, AdManager::kMoreCacheKey})
        EXPECT_FALSE(PlayerPrefs::GetString(key).empty()) << key;

    // The more-games page: a tap on a never-tapped entry clears its mark, lowers the unseen count by one and
    // moves the pulse on to the next marked entry.
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
    world.Advance(0.5);
    engine::GameObject* object = world.Find("UIMoreGames");
    ASSERT_NE(object, nullptr);
    auto* page = object->GetComponent<UIMoreGames>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->page.mark.size(), 5u);
    EXPECT_TRUE(page->page.mark[0]->activeSelf());
    page->OnButtonMoreGamesTaped(0);
    EXPECT_EQ(opened.back(), "https://play.google.com/store/apps/details?id=mb");
    EXPECT_FALSE(page->page.mark[0]->activeSelf());
    EXPECT_TRUE(AdManager::IsMoreTaped(0));
    EXPECT_EQ(AdManager::moreGameCount, 4);
    world.Advance(0.3);
    // The tapped entry has to return to exactly its normal size; one left halfway through its
    // pulse would fail here.
    EXPECT_EQ(page->page.downloadButton[0]->transform().localScale().x, 1.0f);
    EXPECT_NE(page->page.downloadButton[1]->transform().localScale().x, 1.0f);  // the pulse moved on
}

// Runs two worlds one after the other. The first fills the cache, its store and files are carried
// over by hand, and the second gets only error replies, so whatever it shows must come from the
// carried copies.
TEST_F(PromotionsFlow, ACachedListServesTheNextStartFromItsFilesAndAFailedFetchKeepsIt) {
    // Declared outside the block because the first world is gone by the time the second one needs
    // its data.
    engine::MemoryStore kept;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path files = fs::temp_directory_path() / ("corvane-promo-" + std::to_string(::getpid()));
    fs::create_directories(files);
    {
        HeadlessWorld first;
        PromoServer server(first);
        server.All();
        first.store().SetInt("open_level_count_cv", 5);
        StartAt(first, 5);
        first.Advance(12);
        ASSERT_TRUE(AdManager::isMoreGamesLoaded);
        kept.CopyFrom(first.store());
        for (const auto& file : fs::directory_iterator(first.dataFolder()))
            fs::copy(file.path(), files / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    // The second start: every list request and every image fails.
    HeadlessWorld second;
    // The store and the files have to be in place before StartAt(), as a real second launch would
    // find them.
    second.store().CopyFrom(kept);
    for (const auto& file : fs::directory_iterator(files))
        fs::copy(file.path(), second.dataFolder() / file.path().filename());
    fs::remove_all(files);
    for (const char* path : {AdManager::kIconPath, AdManager::kLeftPath, "/newgame/bigad.php?id=0&lang=zh",
                             "/ad/new_more/new_more.php?lang=en&id=31"})
        second.server().Route(path, {500, ""});
    StartAt(second, 5);
    second.Advance(12);
    EXPECT_TRUE(AdManager::isMoreGamesLoaded);  // from the cached list and the cached images
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_TRUE(AdManager::Instance()->isLeftLoaded);
    EXPECT_EQ(AdManager::Instance()->adLoadedMarketURL.size(), 2u + AdManager::kBuiltInIcons);
    // The cached big list was ready half a second after the start: the start-up promotion showed, once.
    ASSERT_NE(StartAd::Instance(), nullptr);
    EXPECT_TRUE(StartAd::Instance()->IsShow());
    // After the tap, a further check must not bring the promotion back within the same run.
    StartAd::Instance()->OnButtonPlayGameTaped();
    StartAd::Instance()->CheckShow();
    EXPECT_FALSE(StartAd::Instance()->IsShow());
    const auto requests = second.server().Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const std::string& r) { return r.starts_with("/img/"); }),
              0);  // no image was downloaded again
    // The failed fetches kept the copies for the third start.
    EXPECT_EQ(second.store().GetString(AdManager::kMoreCacheKey, ""),
              kept.GetString(AdManager::kMoreCacheKey, ""));
    EXPECT_EQ(second.store().GetString(BigAd::kCacheKey, ""), kept.GetString(BigAd::kCacheKey, ""));
}

// Tries five failures, each in a world of its own: two error statuses, an empty reply, a truncated
// one that starts like a valid list, and a successful one holding only white space. None may
// overwrite the stored list.
TEST_F(PromotionsFlow, EveryKindOfFailedListRequestLeavesTheCachedCopy) {
    using Mode = Reply::Mode;
    const std::string cached = Link("c1") + "*http://127.0.0.1:1/c1.png";
    for (const Reply& reply : {Reply{500, "x"}, Reply{404, ""}, Reply{200, "", Mode::Empty},
                               Reply{200, "market://details?id=t*http://x/t.png", Mode::Truncated},
                               Reply{200, "   \n", Mode::Normal}}) {
        HeadlessWorld world;
        world.store().SetString(AdManager::kIconCacheKey, cached);
        world.server().Route(AdManager::kIconPath, reply);
        StartAt(world, 1);
        world.Advance(2);
        // Proves that the request was really made, so the cache survived a failure and not merely
        // the absence of a fetch. It also shows that no second attempt follows within the two
        // seconds.
        EXPECT_EQ(Asked(world, AdManager::kIconPath), 1);
        EXPECT_EQ(PlayerPrefs::GetString(AdManager::kIconCacheKey), cached) << reply.status;
    }
}

// Five open levels are past every threshold, so the lists are missing for want of data and not
// because they are locked.
TEST_F(PromotionsFlow, NoCacheAndNoNetworkLeaveOnlyTheBuiltInIcons) {
    HeadlessWorld world;
    StartAt(world, 5);
    world.Advance(8);
    // Compares the whole list, so the order of the built-in links counts too.
    EXPECT_EQ(AdManager::Instance()->adLoadedMarketURL, AdManager::BuiltInLinks());
    // Each of our own games shows its own icon.
    const auto& icons = AdManager::Instance()->listAppIconSprite;
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(AdManager::kBuiltInIcons));
    for (int i = 0; i < AdManager::kBuiltInIcons; ++i)
        EXPECT_EQ(icons[static_cast<std::size_t>(i)], ArtLibrary::Get("promo/game/" + std::to_string(i)))
            << i;
    EXPECT_FALSE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_FALSE(AdManager::Instance()->isLeftLoaded);
    EXPECT_FALSE(AdManager::isMoreGamesLoaded);
    EXPECT_TRUE(PlayerPrefs::GetString(AdManager::kIconCacheKey).empty());
}

// Serves a left list of ten entries of which only the last is acceptable. The first six pair a bad
// link with a good image, the next three a well-formed link with a bad image, so each is refused
// for one reason alone.
TEST_F(PromotionsFlow, AHostileListOpensNothingWritesNoGameKeyAndNoFileOutsideTheFolder) {
    HeadlessWorld world;
    PromoServer server(world);
    const std::string good = server.Url("ok.png");
    server.Serve("ok.png");
    // A PNG header that claims 100000 x 100000 pixels, and a body past the size cap.
    std::string huge = Image();
    // In a PNG the width is stored in bytes 16 to 19 and the height in 20 to 23, highest byte
    // first. 00 01 86 A0 is 65536 + 34464 = 100000.
    huge[16] = 0, huge[17] = 1, huge[18] = static_cast<char>(0x86), huge[19] = static_cast<char>(0xA0);
    huge[20] = 0, huge[21] = 1, huge[22] = static_cast<char>(0x86), huge[23] = static_cast<char>(0xA0);
    world.server().Route("/img/huge.png", {200, huge});
    world.server().Route("/img/big.png", {200, std::string(3 * 1024 * 1024, 'x')});
    // The h3 entry hides "http:" behind a '#' in a file address, so a check that merely searches
    // for that text would let it through.
    const std::string left = "Gold*" + good + "*open_level_count_cv*" + good + "*javascript:alert(1)*" +
                             good + "*http://evil*" + good + "*market://details?id=../../x*" + good +
                             "*market://details?id=a/b*" + good + "*market://details?id=h1*" +
                             server.Url("huge.png") + "*market://details?id=h2*" + server.Url("big.png") +
                             "*market://details?id=h3*" + "file:///etc/passwd#http:*market://details?id=ok*" +
                             good;
    world.server().Route(AdManager::kLeftPath, {200, left});
    // A link followed by an empty image: the pair is incomplete, so no big image may appear in the
    // folder.
    world.server().Route("/newgame/bigad.php?id=0&lang=zh", {200, "market://details?id=x*"});
    // Three levels open the left list but not more games, and no icon list is routed. That is why
    // the folder can be expected to hold exactly one file at the end.
    StartAt(world, 3);
    // Taken before any list arrives. A tap is counted under the link itself as the key, so an
    // accepted entry called "Gold" would change the player's coins.
    const int gold = PlayerPrefs::GetInt("Gold");
    world.Advance(10);
    ASSERT_TRUE(world.EnterLevelScene());
    AdManager* manager = AdManager::Instance();
    ASSERT_TRUE(manager->isLeftLoaded);
    EXPECT_EQ(manager->leftAdUrl, (std::vector<std::string>{Link("ok")}));

    LeftAd* side = nullptr;
    if (auto* object = world.Find("LeftAd")) side = object->GetComponent<LeftAd>();
    ASSERT_NE(side, nullptr);
    side->RefreshContent();
    side->OnButtonPlayGameTadped();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=ok"}));
    // The side promotion's tap count, stored under the bare link.
    EXPECT_EQ(PlayerPrefs::GetInt(Link("ok")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), gold);
    EXPECT_FALSE(PlayerPrefs::HasKey("javascript:alert(1)"));
    std::vector<std::string> written;
    for (const auto& file : fs::directory_iterator(world.dataFolder()))
        written.push_back(file.path().filename().string());
    // Directory order is unspecified, but with a single expected name the comparison does not
    // depend on it.
    EXPECT_EQ(written, (std::vector<std::string>{"leftokPause.png"}));
    EXPECT_FALSE(fs::exists(world.dataFolder().parent_path() / "x"));
}

// Takes the quit offer through its conditions: refused before the list is loaded, refused at two
// open levels, shown at three, refused to buyers. In between, the host's request reopens the same
// panel in its other layout.
TEST_F(PromotionsFlow, TheQuitButtonOffersTheBigPromotionAndTheHostsRequestOpensThePromotionLayout) {
    HeadlessWorld world;
    PromoServer server(world);
    server.All();
    StartAt(world, 2);
    EXPECT_FALSE(UIBigAd::TryToShow(true));  // not loaded yet
    world.Advance(4);
    ASSERT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_FALSE(UIBigAd::TryToShow(true));  // two open levels: the host's exit dialog
    LevelDataManagerCV::Instance().SetOpenLevelsCount(3);
    ASSERT_TRUE(UIBigAd::TryToShow(true));
    world.Advance(1);
    auto* panel = dynamic_cast<UIBigAd*>(world.Find("UIBigAd")->GetComponent<UIBigAd>());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->objWithButtons->activeSelf());
    // Called directly to finish the close. The panel pointer stays in use below, because the same
    // object is shown again.
    panel->OnCloseAnimationFinshied();
    world.Advance(1);

    world.host().Inject(std::string(GameHostCallback::kShowOurBigAd), "");
    world.Advance(1);
    EXPECT_TRUE(panel->isActive);
    EXPECT_FALSE(panel->objWithButtons->activeSelf());  // never the quit layout of the cancelled quit
    EXPECT_TRUE(panel->objFull->activeSelf());
    panel->OnButtonDownloadTaped();
    // Exactly one address: neither showing the panel nor closing it opened anything.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(world.host().statistics().back(), "_ad_big_taped");

    PlayerPrefs::SetInt("HaveBoughtGold", 1);
    EXPECT_FALSE(UIBigAd::TryToShow(true));  // buyers see no promotion
}

// Follows one tap and then the bar's status: 1 when shown, -1 when hidden, 0 after Init().
TEST_F(PromotionsFlow, IconTapsOpenTheGameDrawnAndTheBarFollowsItsCallers) {
    HeadlessWorld world;
    PromoServer server(world);
    server.All();
    StartAt(world, 3);
    world.Advance(3);
    BottomAds* bar = BottomAds::Instance();
    ASSERT_NE(bar, nullptr);
    bar->Show();
    EXPECT_EQ(bar->status(), 1);
    IconAd* row = bar->iconAd.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->shownLinks().empty());
    // A copy, taken before the manager's list is changed, of the link the row has drawn in slot 1.
    const std::string drawn = row->shownLinks()[1];
    // The manager's list changes under the row: the tap still opens the game drawn in slot 1.
    AdManager::Instance()->adLoadedMarketURL.insert(AdManager::Instance()->adLoadedMarketURL.begin(),
                                                    Link("new"));
    row->OnButtonAdTaped(1);
    ASSERT_EQ(opened.size(), 1u);
    // Dropping the first 20 characters leaves just the id, for example "i2" from a link built by
    // Link("i2").
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" + drawn.substr(20));
    // Icon taps are counted under "tap_times" plus the link, unlike the side promotion's, which
    // use the link alone.
    EXPECT_EQ(PlayerPrefs::GetInt("tap_times" + drawn), 1);
    bar->Hide();
    EXPECT_EQ(bar->status(), -1);
    // Brings the status back to 0, so the last check can tell a Show() that did nothing from one
    // that changed it.
    bar->Init();
    EXPECT_EQ(bar->status(), 0);
    LevelDataManagerCV::Instance().SetOpenLevelsCount(2);
    bar->Show();
    EXPECT_EQ(bar->status(), 0);  // two levels or fewer: the bar never shows
}

}  // namespace
