// The promotion views where the player meets them: the bottom bar, the side and start-up promotions, the
// full-screen panel in both layouts, both more-games pages, the settings panel's more-games button with its
// unseen count, and the more-cards panel's colour test; each in its frame and with the texts of the
// player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/render/pixmap.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/ui_manager.h"
#include "levelscene/menu/menu.h"
#include "localisation/multi_language.h"
#include "match/results/panel_continue.h"
#include "store/host_protocol.h"
#include "store/promotions/ad_manager.h"
#include "store/promotions/big_ad.h"
#include "store/promotions/more_games.h"
#include "store/promotions/promo_views.h"
#include "store/system_porting.h"
#include "store/widgets/host_state_widgets.h"
#include "tests/flows/results_world.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

// A promoted game's picture: a sky-to-sea gradient of the game's hue with a sun in it, so a screenshot
// shows whether it sits in its frame.
std::string Picture(int width, int height, float hue, bool jpeg) {
    engine::Pixmap pixels(width, height, {0, 0, 0, 255});
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(height);
            const float dx = static_cast<float>(x - width / 3), dy = static_cast<float>(y - height / 3);
            const bool sun = dx * dx + dy * dy < static_cast<float>(height * height) / 25.0f;
            const float r = sun ? 1.0f : 0.3f + 0.6f * std::fabs(std::sin(hue)) * (1 - t);
            const float g = sun ? 0.85f : 0.4f + 0.5f * std::fabs(std::sin(hue + 2)) * (1 - t * 0.5f);
            const float b = sun ? 0.3f : 0.5f + 0.5f * std::fabs(std::sin(hue + 4));
            pixels.at(x, y) = {channel(r), channel(g), channel(b), 255};
        }
    }
    const std::vector<std::uint8_t> bytes = jpeg ? pixels.EncodeJpeg(85) : pixels.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

std::string Link(const std::string& id) {
    return "market://details?id=" + id;
}

class PromotionViews : public ::testing::Test {
  protected:
    PromotionViews() {
        Menu::nextAction = LevelNextAction::NoAction;
        engine::UrlOpener::SetHandler([this](const std::string& url) { opened.push_back(url); });
    }
    ~PromotionViews() override { engine::UrlOpener::SetHandler(nullptr); }

    std::string Url(const std::string& name) { return "http://" + world.server().host() + "/img/" + name; }
    void Serve(const std::string& name, int w, int h, float hue, bool jpeg = false) {
        world.server().Route("/img/" + name, {200, Picture(w, h, hue, jpeg)});
    }
    // Every list with its pictures.
    void ServeLists() {
        std::string icon, big, left, more;
        float hue = 0;
        for (const char* id : {"i1", "i2", "i3", "i4"}) {
            icon += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png", 96, 96, hue += 0.7f);
        }
        for (const char* id : {"b1", "b2", "b3"}) {
            big += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png", 260, 320, hue += 0.7f);
        }
        for (const char* id : {"l1", "l2"}) {
            left += Link(id) + "*" + Url(std::string(id) + ".png") + "*";
            Serve(std::string(id) + ".png", 96, 96, hue += 0.7f);
        }
        for (const char* id : {"mb", "m1", "m2", "m3", "m4"}) {
            const bool isBig = std::string(id) == "mb";
            const std::string image = std::string(id) + (isBig ? "b.jpg" : ".jpg");
            more += Url(image) + "*" + Link(id) + "*";
            Serve(image, isBig ? 250 : 110, isBig ? 125 : 85, hue += 0.7f, true);
        }
        world.server().Route(AdManager::kIconPath, {200, icon});
        world.server().Route("/newgame/bigad.php?id=0&lang=zh", {200, big});
        world.server().Route(AdManager::kLeftPath, {200, left});
        world.server().Route("/ad/new_more/new_more.php?lang=en&id=31", {200, more});
    }
    // Into the level scene with `open` levels open and the lists loaded as far as they unlock.
    void Enter(int open, const char* language = nullptr) {
        world.store().SetInt("IsTalk", 1);
        world.Start();
        // Over the first run's device language, before the first frame fills the texts.
        if (language) world.store().SetString("Language", language);
        LevelDataManagerCV::Instance().SetOpenLevelsCount(open);
        ASSERT_TRUE(world.EnterLevelScene());
        world.Advance(8);
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = world.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    bool PanelOpen(const std::string& name) {
        const auto panels = world.ActivePanels();
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    // Where CORVANE_SCREENSHOTS names a folder, the screen is drawn there to be looked at.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("CORVANE_SCREENSHOTS");
        if (folder == nullptr) return;
        EXPECT_TRUE(world.Screenshot(std::filesystem::path(folder) / (name + ".png")));
    }

    HeadlessWorld world;
    std::vector<std::string> opened;
};

constexpr const char* kSettings = "/Canvas/PanelManager/UISetting/Panel/";

TEST_F(PromotionViews, EachViewShowsItsGamesInFramesWithTheTextsOfThePlayersLanguage) {
    ServeLists();
    Enter(4, "German");
    ASSERT_TRUE(AdManager::isMoreGamesLoaded);
    ASSERT_TRUE(BigAd::Instance().hasBigAdLoaded);
    const auto german = [](int id) { return MultiLanguage::GetLanguageStringById(id); };
    ASSERT_NE(german(184), "Exit");

    // The level scene: the bar with its four games, the side promotion and the more-games item.
    BottomAds::Instance()->Show();
    world.Advance(0.5);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* slot = world.Find("/Canvas/BottomAds/IconAd/Content/Icon" + std::to_string(i));
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_NE(slot->GetComponent<engine::Image>()->sprite(), ArtLibrary::Get("promo/well")) << i;
        EXPECT_NE(slot->FindChild("Frame"), nullptr);
        EXPECT_NE(slot->FindChild("Tip"), nullptr);  // never tapped: the "new" ribbon
    }
    // The side promotion picks its game when the level scene shows again after its list loaded.
    engine::GameObject* side = world.Find("/Canvas/objLevel/LeftAd");
    ASSERT_NE(side, nullptr);
    side->SetActive(false);
    side->SetActive(true);
    EXPECT_NE(world.Find("/Canvas/objLevel/LeftAd/Content/Image"), nullptr);
    EXPECT_EQ(TextOf("/Canvas/objLevel/MoreGamesItem/CountBadge/Count"), "5");

    // The start-up promotion showed once, over a dimmed screen; its play button opens the game.
    engine::GameObject* start = world.scene().FindIncludingInactive("StartAd");
    ASSERT_NE(start, nullptr);
    StartAd* startAd = start->GetComponent<StartAd>();
    startAd->rawImage->gameObject().SetActive(true);  // shown again to be looked at
    startAd->objBackdrop->SetActive(true);
    world.Step();
    EXPECT_EQ(TextOf("/Canvas/StartAd/Image/ButtonPlay/Text"), german(80));
    Shot("promo_start");
    ASSERT_TRUE(world.TapObject("/Canvas/StartAd/Image/ButtonPlay"));
    EXPECT_FALSE(startAd->IsShow());
    EXPECT_FALSE(startAd->objBackdrop->activeSelf());
    ASSERT_EQ(opened.size(), 1u);
    world.Step();
    Shot("promo_level_scene");

    // The full-screen panel: the quit layout, then the promotion layout.
    ASSERT_TRUE(UIBigAd::TryToShow(true));
    world.Advance(0.8);
    const std::string big = "/Canvas/UIPanelViews/UIBigAd/Panel/";
    EXPECT_EQ(TextOf(big + "WithButtons/ButtonExit/Text"), german(184));
    EXPECT_EQ(TextOf(big + "WithButtons/ButtonCancel/Text"), german(183));
    EXPECT_EQ(TextOf(big + "Ribbon/Title"), german(153));
    Shot("promo_big_quit");
    ASSERT_TRUE(world.TapObject(big + "WithButtons/ButtonCancel"));
    world.Advance(0.8);
    ASSERT_TRUE(UIBigAd::ShowPromotion());
    world.Advance(0.8);
    EXPECT_EQ(TextOf(big + "Full/ButtonDownload/Text"), german(154));
    Shot("promo_big");
    ASSERT_TRUE(world.TapObject(big + "Full/ButtonDownload"));
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_TRUE(world.TapObject(big + "Full/ButtonClose"));
    world.Advance(0.8);

    // The more-games page from the level scene's item: five framed games, each with its "get" button.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/MoreGamesItem"));
    world.Advance(0.8);
    ASSERT_TRUE(PanelOpen("UIMoreGames"));
    const std::string page = "/Canvas/UIPanelViews/UIMoreGames/Panel/";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextOf(page + "Entry" + std::to_string(i) + "/Download/Text"), german(72)) << i;
    EXPECT_EQ(TextOf(page + "CountBadge/Count"), "5");
    Shot("promo_more_games");
}

TEST_F(PromotionViews, TheSettingsMoreGamesButtonAsksTheHostUntilOurPageIsLoaded) {
    Enter(12);  // no server lists: nothing loads
    ASSERT_FALSE(AdManager::isMoreGamesLoaded);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/SettingButton"));
    world.Advance(1);
    ASSERT_NE(world.Find(std::string(kSettings) + "MoreGames"), nullptr);
    EXPECT_EQ(world.Find(std::string(kSettings) + "MoreGames/Content"), nullptr);
    EXPECT_EQ(world.Find(std::string(kSettings) + "MoreGames/CountTip/Badge"), nullptr);
    EXPECT_EQ(TextOf(std::string(kSettings) + "MoreGames/Text"), MultiLanguage::GetLanguageStringById(153));
    world.host().Clear();
    ASSERT_TRUE(world.TapObject(std::string(kSettings) + "MoreGames"));
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{SystemPorting::kOpenMore}));
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"UISetting"}));
}

TEST_F(PromotionViews, TheSettingsMoreGamesButtonOpensOurPageAndItsCountOpensTheOtherFrameworksPage) {
    ServeLists();
    Enter(4);
    ASSERT_TRUE(AdManager::isMoreGamesLoaded);
    ASSERT_TRUE(world.TapObject("/Canvas/StartAd/Image/ButtonClose"));  // the start-up promotion first
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/TabBar/SettingButton"));
    world.Advance(1);
    const std::string button = std::string(kSettings) + "MoreGames/";
    EXPECT_NE(world.Find(button + "Content"), nullptr);
    EXPECT_EQ(TextOf(button + "CountTip/Badge/Count"), "5");
    Shot("promo_settings");

    // The count opens the first framework's page above the settings; a game tapped there is seen.
    world.host().Clear();
    ASSERT_TRUE(world.TapObject(button + "CountTip/Badge"));
    world.Advance(0.8);
    ASSERT_TRUE(PanelOpen("MoreGame"));
    EXPECT_TRUE(world.host().codes().empty());
    Shot("promo_more_game_panel");
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/MoreGame/Panel/Content/Entry2/Download"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=m2");
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/MoreGame/Panel/ButtonClose"));
    world.Advance(0.8);
    EXPECT_EQ(TextOf(button + "CountTip/Badge/Count"), "4");

    // The button itself opens the second framework's page over the settings.
    ASSERT_TRUE(world.TapObject(button));
    world.Advance(0.8);
    EXPECT_TRUE(PanelOpen("UIMoreGames"));
    EXPECT_TRUE(PanelOpen("UISetting"));
}

TEST_F(PromotionViews, TheTitlesMoreGamesButtonAsksTheHostUntilTheListIsLoadedThenOpensOurPanel) {
    ServeLists();
    world.store().SetInt("IsTalk", 1);
    world.Start();  // a first start opens on the title
    int raised = 0;
    const engine::Connection counted = SystemPorting::onOpenMore.Connect([&raised] { ++raised; });
    ASSERT_FALSE(AdManager::isMoreGamesLoaded);
    ASSERT_TRUE(world.StepUntil([this] { return world.Find("MoreGameButton") != nullptr; }));
    world.Advance(1.5);  // the title's buttons have popped in
    world.host().Clear();
    ASSERT_TRUE(world.TapObject("MoreGameButton"));
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{SystemPorting::kOpenMore}));
    EXPECT_TRUE(world.ActivePanels().empty());
    EXPECT_EQ(raised, 2);  // by the host's request and by the button

    // Levels opened as by play: the lists load as they unlock, the more-games list last.
    LevelDataManagerCV::Instance().SetOpenLevelsCount(4);
    LevelDataManagerCV::Instance().actionOpenLevelChanged();
    ASSERT_TRUE(world.StepUntil([] { return AdManager::isMoreGamesLoaded; }));
    world.host().Clear();
    ASSERT_TRUE(world.TapObject("MoreGameButton"));
    world.Advance(0.8);
    EXPECT_TRUE(world.host().codes().empty());
    EXPECT_EQ(world.ActivePanels(), (std::vector<std::string>{"MoreGame"}));
    EXPECT_EQ(raised, 3);
    Shot("title_more_game_panel");
}

TEST(MoreCardsColourTest, TheFiveCardsButtonWearsTheDrawnGroupsLookAndEachTapSendsItsEvent) {
    struct Case {
        int group;
        const char* art;
        std::string_view event;
    };
    for (const Case& c : {Case{1, "ui/button/blue", StatisticsEvent::kAdd5ButtonBlue},
                          Case{2, "ui/button/green", StatisticsEvent::kAdd5ButtonGreen}}) {
        SCOPED_TRACE(c.group);
        results_flow::ResultsWorld r;
        r.world.store().SetInt("add5_test", 1);  // drawn at an earlier start
        r.world.store().SetInt("add5_color", c.group);
        r.Start();
        r.PlayLevel(2);
        r.DrawToStuck();
        ASSERT_TRUE(r.UIOpen("UIAddMovesAndBoosters"));
        engine::GameObject* add5 = r.world.Find("ButtonAdd5");
        ASSERT_NE(add5, nullptr);
        EXPECT_EQ(add5->GetComponent<engine::Image>()->sprite(), ArtLibrary::Get(c.art));
        r.world.host().Clear();
        r.world.store().SetInt("Gold", 200);
        ASSERT_TRUE(r.world.TapObject("ButtonAdd5"));
        const auto& calls = r.world.host().calls();
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const engine::HostCall& call) {
            return call.method == "sendStatistics" && call.text == c.event;
        }));
        EXPECT_EQ(r.world.store().GetInt("add5_color", 0), c.group);
    }
}

TEST(MoreCardsColourTest, TheFirstStartDrawsTheGroupOnceAndKeepsIt) {
    results_flow::ResultsWorld r;
    r.Start();
    r.PlayLevel(2);
    r.DrawToStuck();
    ASSERT_TRUE(r.UIOpen("UIAddMovesAndBoosters"));
    EXPECT_EQ(r.world.store().GetInt("add5_test", 0), 1);
    const int group = r.world.store().GetInt("add5_color", 0);
    ASSERT_TRUE(group == 1 || group == 2) << group;
    UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)->CloseItself();
    r.OfferAgain();
    EXPECT_EQ(r.world.store().GetInt("add5_color", 0), group);
}

}  // namespace
