#include "store/offers/prefabs/offer_prefabs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/popup/reward_panel_parts.h"
#include "store/offers/offer_pages.h"
#include "store/offers/sale_off.h"
#include "store/timer_gift_icon.h"
#include "store/widgets/host_state_widgets.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace reward_parts;

constexpr Vec2 kWidget{96, 96};
// The widgets' captions, rows of the text table.
constexpr int kTextRateUs = 12;
constexpr int kTextOffer = 53;
constexpr int kTextDailyVideo = 78;
constexpr int kTextGetCoins = 152;
constexpr float kColumn = 300;

// A round widget button with a short label, its object the widget's slot.
engine::Button& WidgetButton(GameObject& parent, std::string name, std::string_view art, std::string label,
                             Vec2 at, Color colour) {
    GameObject& slot = Icon(parent, std::move(name), art, kWidget, at, colour);
    auto* button = slot.AddComponent<engine::Button>();
    LabelAt(slot, "Label", std::move(label), 22, {0, -58}, {140, 30}, palette::kInk);
    return *button;
}

// A widget whose caption is a row of the text table, in the player's language.
engine::Button& WidgetButton(GameObject& parent, std::string name, std::string_view art, int textId, Vec2 at,
                             Color colour) {
    engine::Button& button =
        WidgetButton(parent, std::move(name), art, MultiLanguage::GetLanguageStringById(textId), at, colour);
    if (GameObject* label = button.gameObject().FindChild("Label"))
        label->AddComponent<MultiLanguage>()->id = textId;
    return button;
}

template <class Page>
Page& AddPage(GameObject& strip, std::string name, int index, int prices, int bonuses) {
    GameObject& page =
        Child(strip, "Page" + name, {600, 800}, {PanelTimerGift::kPageWidth * static_cast<float>(index), 0});
    auto* gift = page.AddComponent<Page>();
    for (int i = 0; i < prices; ++i) {
        engine::Text& price =
            LabelAt(page, "Price" + std::to_string(i), "", 36,
                    {-150.0f + 300.0f * static_cast<float>(i), -300}, {200, 50}, palette::kInk);
        gift->priceText.emplace_back(&price);
    }
    for (int i = 0; i < bonuses; ++i) {
        engine::Text& bonus =
            LabelAt(page, "Bonus" + std::to_string(i), "", 32,
                    {-200.0f + 100.0f * static_cast<float>(i % 5), 40.0f - 60.0f * static_cast<float>(i / 5)},
                    {100, 44}, palette::kInk);
        gift->bonusText.emplace_back(&bonus);
    }
    gift->timeText = engine::Handle<engine::Text>(
        &LabelAt(page, "Time", "00:00:00", 34, {0, 330}, {300, 50}, palette::kInk));
    GameObject& exit = Child(page, "Exit", {60, 60}, {270, 370});
    gift->exitButton = engine::Handle<GameObject>(&exit);
    return *gift;
}

GameObject* BuildTimerGift(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "TimerGift1", {640, 860});
    auto* pager = frame.root->AddComponent<PanelTimerGift>();
    GameObject& strip = Child(*frame.body, "Strip", {640, 860}, {0, 0});
    pager->scrollRect = engine::Handle<GameObject>(&strip);
    auto& sale = AddPage<PanelSaleOff>(strip, "SaleOff", 0, 1, 2);
    TextButton(sale.gameObject(), "Buy", "green", "Buy", {200, 80}, {0, -380})
        .onClick.AddListener(sale, [&sale] { sale.BuyPack(); });
    auto& progress = AddPage<PanelProgressPack>(strip, "ProgressPack", 1, 1, 5);
    TextButton(progress.gameObject(), "Buy", "green", "Buy", {200, 80}, {0, -380})
        .onClick.AddListener(progress, [&progress] { progress.BuyPack(); });
    auto& extra = AddPage<PanelExtraGold>(strip, "ExtraGold", 2, 3, 3);
    for (int i = 0; i < 3; ++i)
        TextButton(extra.gameObject(), "Buy" + std::to_string(i), "green", "Buy", {160, 70},
                   {-200.0f + 200.0f * static_cast<float>(i), -380})
            .onClick.AddListener(extra, [&extra, i] { extra.BuyIndex(i); });
    auto& tool = AddPage<PanelToolGift>(strip, "ToolGift", 3, 1, 2);
    TextButton(tool.gameObject(), "Buy", "green", "Buy", {200, 80}, {0, -380})
        .onClick.AddListener(tool, [&tool] { tool.BuyPack(); });
    auto& life = AddPage<PanelLifeGift>(strip, "LifeGift", 4, 1, 2);
    TextButton(life.gameObject(), "Buy", "green", "Buy", {200, 80}, {0, -380})
        .onClick.AddListener(life, [&life] { life.BuyPack(); });
    auto& season = AddPage<PanelSeasonGift>(strip, "SeasonGift", 5, 2, 9);
    for (std::size_t i = 0; i < season.tittle.size(); ++i)
        season.tittle[i] = engine::Handle<GameObject>(
            &Child(season.gameObject(), "Title" + std::to_string(i), {400, 60}, {0, 260}));
    TextButton(season.gameObject(), "Buy1", "green", "Buy", {200, 80}, {-150, -380})
        .onClick.AddListener(season, [&season] { season.Buy1(); });
    TextButton(season.gameObject(), "Buy2", "green", "Buy", {200, 80}, {150, -380})
        .onClick.AddListener(season, [&season] { season.Buy2(); });
    auto& joker = AddPage<PanelJokerPack>(strip, "JokerPack", 6, 3, 6);
    for (int i = 0; i < 3; ++i)
        TextButton(joker.gameObject(), "Buy" + std::to_string(i), "green", "Buy", {160, 70},
                   {-200.0f + 200.0f * static_cast<float>(i), -380})
            .onClick.AddListener(joker, [&joker, i] { joker.BuyIndex(i); });
    engine::Button& last = TextButton(*frame.body, "Last", "blue", "<", {70, 70}, {-290, 0});
    last.onClick.AddListener(*pager, [pager] { pager->ScrollGift(-1); });
    engine::Button& next = TextButton(*frame.body, "Next", "blue", ">", {70, 70}, {290, 0});
    next.onClick.AddListener(*pager, [pager] { pager->ScrollGift(1); });
    pager->last = engine::Handle<GameObject>(&last.gameObject());
    pager->next = engine::Handle<GameObject>(&next.gameObject());
    CloseButton(*frame.body, {640, 860}).onClick.AddListener(*pager, [pager] { pager->Exit(); });
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterOfferPrefabs() {
    if (!engine::Prefabs::Has("TimerGift1")) engine::Prefabs::Register("TimerGift1", BuildTimerGift);
}

void BuildLevelSceneOffers(GameObject& level, engine::Signal<>* onRate) {
    GameObject& column = Child(level, "HostStateWidgets", {120, 760}, {kColumn, 120});

    engine::Button& rate =
        WidgetButton(column, "GoodIcon", "level/icon/rate", kTextRateUs, {0, 300}, Color::Hex(0xF5B942));
    auto* good = column.AddComponent<GoodIcon>();
    good->slot = engine::Handle<GameObject>(&rate.gameObject());
    good->onRate = onRate;
    rate.onClick.AddListener(*good, [good] { good->Rate(); });

    engine::Button& rank =
        WidgetButton(column, "IconRank", "level/icon/leaderboard", "", {0, 170}, Color::Hex(0x6AA8E8));
    GameObject& rankHolder = Child(column, "IconRankHolder", {1, 1}, {0, 0});
    auto* rankWidget = rankHolder.AddComponent<IconRank>();
    rankWidget->slot = engine::Handle<GameObject>(&rank.gameObject());
    rank.onClick.AddListener(*rankWidget, [rankWidget] { rankWidget->EnterRank(); });

    engine::Button& gold =
        WidgetButton(column, "IconGold", "icon/coin", kTextGetCoins, {0, 40}, Color::Hex(0xE6A23C));
    GameObject& goldHolder = Child(column, "IconGoldHolder", {1, 1}, {0, 0});
    auto* iconGold = goldHolder.AddComponent<IconGold>();
    iconGold->slot = engine::Handle<GameObject>(&gold.gameObject());
    gold.onClick.AddListener(*iconGold, [iconGold] { iconGold->ButtonGold(); });

    GameObject& videoHolder = Child(column, "VideoItem", {1, 1}, {0, 0});
    engine::Button& video =
        WidgetButton(column, "Video", "level/icon/video", kTextDailyVideo, {0, -90}, Color::Hex(0x5CB85C));
    auto* item = videoHolder.AddComponent<VideoItem>();
    item->objContent = engine::Handle<GameObject>(&video.gameObject());
    video.gameObject().AddComponent<VideoButton>();
    auto* enterVideo = video.gameObject().AddComponent<EnterVideo>();
    engine::Text& count = LabelAt(video.gameObject(), "Count", "0/5", 22, {0, 0}, {90, 30}, Color::White());
    enterVideo->countText = engine::Handle<engine::Text>(&count);
    GameObject& bar = Child(video.gameObject(), "Bar", {90, 12}, {0, -30});
    auto* fill = bar.AddComponent<engine::Image>();
    fill->SetColor(Color::Hex(0xF5D142));
    fill->raycastTarget = false;
    enterVideo->slider = engine::Handle<engine::Image>(fill);
    enterVideo->imgJoker = engine::Handle<GameObject>(
        &Icon(video.gameObject(), "Joker", "icon/tool/0", {36, 36}, {34, 34}, Color::Hex(0x8E44AD)));
    video.onClick.AddListener(*enterVideo, [enterVideo] { enterVideo->Enter(); });

    // The offers' icon and the sale badge: hidden while no pack is armed and the sale has run out.
    GameObject& offer = Child(column, "TimerGiftIcon", {1, 1}, {0, 0});
    auto* icon = offer.AddComponent<TimerGiftIcon>();
    engine::Button& offerButton =
        WidgetButton(column, "TimerGift", "level/icon/gift", kTextOffer, {0, -220}, Color::Hex(0xD9534F));
    icon->slot = engine::Handle<GameObject>(&offerButton.gameObject());
    icon->timeText = engine::Handle<engine::Text>(
        &LabelAt(offerButton.gameObject(), "Time", "", 20, {0, 0}, {96, 28}, Color::White()));
    icon->offerText = engine::Handle<engine::Text>(
        &LabelAt(offerButton.gameObject(), "Offer", "Offer", 20, {0, -40}, {96, 28}, Color::White()));
    offerButton.onClick.AddListener(*icon, [icon] { icon->Enter(); });
    offerButton.gameObject().SetActive(false);

    GameObject& sale = Child(column, "SaleOff", {120, 60}, {0, -340});
    auto* saleOff = sale.AddComponent<SaleOff>();
    engine::Image& saleBack = Picture(sale, "level/badge", Color::Hex(0xD9534F));
    saleOff->image.emplace_back(&saleBack);
    engine::Text& saleTitle = LabelAt(sale, "Sale", "SALE", 20, {0, 12}, {110, 24}, Color::White());
    saleOff->text.emplace_back(&saleTitle);
    engine::Text& saleTime = LabelAt(sale, "Time", "", 20, {0, -12}, {110, 24}, Color::White());
    saleOff->timer.emplace_back(&saleTime);
    saleOff->text.emplace_back(&saleTime);
    // The digit images of the countdown (the sprites are the scene's to give; without them only the text
    // shows).
    for (std::size_t i = 0; i < saleOff->timerImage1.size(); ++i) {
        GameObject& digit =
            Child(sale, "Digit" + std::to_string(i), {14, 20}, {-40.0f + 16.0f * static_cast<float>(i), -26});
        auto* image = digit.AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->SetColor(Color(1, 1, 1, 0));
        saleOff->timerImage1[i] = engine::Handle<engine::Image>(image);
    }
}

void AddColorTestToMoreCards(GameObject& panel) {
    GameObject* add5 = panel.FindPath("Panel/ButtonAdd5");
    auto* button = add5 ? add5->GetComponent<engine::Button>() : nullptr;
    auto* image = add5 ? add5->GetComponent<engine::Image>() : nullptr;
    if (button == nullptr || image == nullptr) {
        engine::log::Error("offers: the more-cards panel has no five-cards button; no colour test on it");
        return;
    }
    if (add5->GetComponent<Add5ColorTest>() != nullptr) return;
    // The two looks of the five-cards button: blue for the first group, green for the second.
    auto* test = add5->AddComponent<Add5ColorTest>();
    test->imageButton = engine::Handle<engine::Image>(image);
    test->spritesButton = {ArtLibrary::Get("ui/button/blue"), ArtLibrary::Get("ui/button/green")};
    button->onClick.AddListener(*test, [test] { test->OnButtonTaped(); });
}
