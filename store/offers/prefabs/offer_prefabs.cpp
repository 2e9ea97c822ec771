#include "store/offers/prefabs/offer_prefabs.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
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
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/popup/reward_panel_parts.h"
#include "store/offers/offer_pages.h"
#include "store/offers/sale_off.h"
#include "store/shops/prefabs/shop_prefab_parts.h"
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
constexpr int kTextSale = 200;
constexpr float kColumn = 300;

// A round widget button with a short label, its object the widget's slot.
engine::Button& WidgetButton(GameObject& parent, std::string name, std::string_view art, std::string label,
                             Vec2 at, Color colour) {
    GameObject& slot = Icon(parent, std::move(name), art, kWidget, at, colour);
    // The icon's picture takes the tap.
    auto* picture = slot.GetComponent<engine::Image>();
    picture->raycastTarget = true;
    auto* button = slot.AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);
    // The column stands at the screen's right edge: the caption leans left to stay in view.
    LabelAt(slot, "Label", std::move(label), 22, {-12, -58}, {132, 30}, palette::kInk);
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

// --- The offer pager ------------------------------------------------------------------------------------

constexpr Vec2 kPagerBody{640, 860};
constexpr Vec2 kPage{600, 820};
// The pages' titles, the season page's four and the countdown's caption: rows of the text table.
constexpr int kTextStarterPack = 201, kTextProgressPack = 202, kTextExtraCoins = 203,
              kTextFireworkBlast = 204, kTextLivesBundle = 205, kTextFirstSeason = 206, kTextJokerPack = 210,
              kTextEndsIn = 211;

// What one bonus element of a pack gives, drawn as its icon.
struct Item {
    const char* art;
    Color fallback;
};
constexpr Item kCoins{"icon/coin", palette::kGold};
constexpr Item kLives{"icon/heart", palette::kRed};
constexpr Item kUndo{"icon/undo", palette::kBlueBottom};
constexpr Item kRandomBooster{"level/icon/gift", palette::kRed};  // one of three boosters, drawn at purchase
constexpr Item Tool(int k) {
    constexpr const char* art[7] = {"icon/tool/0", "icon/tool/1", "icon/tool/2", "icon/tool/3",
                                    "icon/tool/4", "icon/tool/5", "icon/tool/6"};
    return {art[k], palette::kPurpleBottom};
}

// A page of the pager: the panel body, its ribbon title (none for the season page, whose four titles
// are its own), the countdown under it and the round close button that shows 2 s after entry.
template <class Page>
Page& AddPage(GameObject& strip, std::string name, int index, int titleId, PanelTimerGift& pager) {
    GameObject& page =
        Child(strip, "Page" + name, kPage, {PanelTimerGift::kPageWidth * static_cast<float>(index), 0});
    Picture(page, "ui/panel", palette::kPanel);
    auto* gift = page.AddComponent<Page>();
    if (titleId > 0) shop_parts::Ribbon(page, kPage, titleId);
    GameObject& clock = Child(page, "Countdown", {360, 56}, {0, kPage.y / 2 - 112});
    Picture(clock, "promo/well", palette::kCreamShade);
    shop_parts::TextLabel(*shop_parts::Child(clock, "EndsIn", {170, 48}, {-88, 0}), kTextEndsIn, 24,
                          palette::kPanelRimDark);
    gift->timeText = engine::Handle<engine::Text>(
        &LabelAt(clock, "Time", "00:00:00", 30, {84, 0}, {170, 48}, Color::White(), palette::kRedRim));
    GameObject* exit = shop_parts::CloseButton(
        page, kPage, [&pager] { pager.Exit(); }, pager);
    gift->exitButton = engine::Handle<GameObject>(exit);
    return *gift;
}

// A bonus element: its icon on a tile and its count ("x5", "1000") under it.
void AddItem(PanelGiftBase& gift, GameObject& parent, const Item& item, Vec2 at, float size = 96) {
    const auto k = gift.bonusText.size();
    GameObject& cell = Child(parent, "Item" + std::to_string(k), {size + 12, size + 44}, at);
    Icon(cell, "Icon", item.art, {size, size}, {0, 16}, item.fallback);
    gift.bonusText.emplace_back(&LabelAt(cell, "Bonus" + std::to_string(k), "", 30, {0, -size / 2 - 2},
                                         {size + 60, 40}, Color::White(), palette::kGoldDeep));
}

// A green price button; its label is the page's price text i.
engine::Button& AddPrice(PanelGiftBase& gift, GameObject& parent, Vec2 size, Vec2 at) {
    engine::Text* label = nullptr;
    engine::Button* button =
        shop_parts::LabelledButton(parent, "Buy" + std::to_string(gift.priceText.size()), "ui/button/green",
                                   palette::kGreenBottom, palette::kGreenRim, size, at, &label);
    gift.priceText.emplace_back(label);
    return *button;
}

// One offer's items in a tray, in rows of up to `perRow`.
GameObject& Tray(PanelGiftBase& gift, GameObject& page, Vec2 size, Vec2 at, std::initializer_list<Item> items,
                 int perRow, float itemSize = 96) {
    GameObject& tray = *shop_parts::Row(page, "Tray" + std::to_string(gift.priceText.size()), size, at);
    const int count = static_cast<int>(items.size());
    const int rows = (count + perRow - 1) / perRow;
    int i = 0;
    for (const Item& item : items) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const float pitch = std::min(itemSize + 40, (size.x - 20) / static_cast<float>(inRow));
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * pitch;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (itemSize + 60) + 10;
        AddItem(gift, tray, item, {x, y}, itemSize);
        ++i;
    }
    return tray;
}

// A page selling one pack: its items in a tray and one price button.
template <class Page>
Page& SinglePack(GameObject& strip, std::string name, int index, int titleId, PanelTimerGift& pager,
                 std::initializer_list<Item> items) {
    Page& gift = AddPage<Page>(strip, std::move(name), index, titleId, pager);
    GameObject& page = gift.gameObject();
    Icon(page, "Glow", "level/stop/glow", {420, 300}, {0, 40}, palette::kGoldLight);
    Tray(gift, page, {540, items.size() > 3 ? 380.0f : 230.0f}, {0, 20}, items, 3,
         items.size() > 3 ? 96 : 120);
    engine::Button& buy = AddPrice(gift, page, {300, 110}, {0, -300});
    buy.onClick.AddListener(gift, [&gift] { gift.BuyPack(); });
    return gift;
}

// A page of three offers side by side, each in its column with its own price button.
template <class Page>
Page& ThreeOffers(GameObject& strip, std::string name, int index, int titleId, PanelTimerGift& pager,
                  const std::function<void(Page&, GameObject&, int)>& column) {
    Page& gift = AddPage<Page>(strip, std::move(name), index, titleId, pager);
    GameObject& page = gift.gameObject();
    for (int i = 0; i < 3; ++i) {
        GameObject& cell = *shop_parts::Row(page, "Offer" + std::to_string(i), {176, 470},
                                            {(static_cast<float>(i) - 1) * 186, -30});
        column(gift, cell, i);
        AddPrice(gift, cell, {160, 84}, {0, -180}).onClick.AddListener(gift, [&gift, i] {
            gift.BuyIndex(i);
        });
    }
    return gift;
}

GameObject* BuildTimerGift(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "TimerGift1", kPagerBody);
    auto* pager = frame.root->AddComponent<PanelTimerGift>();
    // Each page carries its own panel body, so a page slides in whole.
    if (auto* body = frame.body->GetComponent<engine::Image>()) body->SetEnabled(false);
    GameObject& strip = Child(*frame.body, "Strip", kPagerBody, {0, 0});
    pager->scrollRect = engine::Handle<GameObject>(&strip);

    SinglePack<PanelSaleOff>(strip, "SaleOff", 0, kTextStarterPack, *pager, {Tool(0), kCoins});
    SinglePack<PanelProgressPack>(strip, "ProgressPack", 1, kTextProgressPack, *pager,
                                  {kCoins, Tool(2), Tool(0), Tool(4), Tool(1)});
    ThreeOffers<PanelExtraGold>(strip, "ExtraGold", 2, kTextExtraCoins, *pager,
                                [](PanelExtraGold& gift, GameObject& cell, int i) {
                                    Icon(cell, "Pile", "store/coin_pile/" + std::to_string(2 * i + 1),
                                         {150, 136}, {0, 90}, palette::kGold);
                                    AddItem(gift, cell, kCoins, {0, -50}, 64);
                                });
    SinglePack<PanelToolGift>(strip, "ToolGift", 3, kTextFireworkBlast, *pager, {Tool(6), kCoins});
    SinglePack<PanelLifeGift>(strip, "LifeGift", 4, kTextLivesBundle, *pager, {kLives, kCoins});

    auto& season = AddPage<PanelSeasonGift>(strip, "SeasonGift", 5, 0, *pager);
    for (std::size_t i = 0; i < season.tittle.size(); ++i) {
        GameObject& title =
            Child(season.gameObject(), "Title" + std::to_string(i), {470, 104}, {0, kPage.y / 2 - 10});
        Picture(title, "ui/panel/ribbon", palette::kRedBottom);
        shop_parts::OutlinedLabel(title, 40, palette::kRedRim, {40, 14})
            ->gameObject()
            .AddComponent<MultiLanguage>()
            ->id = kTextFirstSeason + static_cast<int>(i);
        season.tittle[i] = engine::Handle<GameObject>(&title);
    }
    GameObject& first = Tray(season, season.gameObject(), {260, 420}, {-138, 10},
                             {kCoins, kRandomBooster, kLives, Tool(0)}, 2, 84);
    AddPrice(season, first, {200, 90}, {0, -270}).onClick.AddListener(season, [&season] { season.Buy1(); });
    GameObject& second = Tray(season, season.gameObject(), {260, 420}, {138, 10},
                              {kCoins, kRandomBooster, kLives, Tool(6), kUndo}, 3, 64);
    AddPrice(season, second, {200, 90}, {0, -270}).onClick.AddListener(season, [&season] { season.Buy2(); });

    ThreeOffers<PanelJokerPack>(strip, "JokerPack", 6, kTextJokerPack, *pager,
                                [](PanelJokerPack& gift, GameObject& cell, int) {
                                    AddItem(gift, cell, Tool(0), {0, 110}, 100);
                                    AddItem(gift, cell, kCoins, {0, -40}, 64);
                                });

    engine::Button& last = TextButton(*frame.body, "Last", "blue", "<", {76, 96}, {-300, 0});
    last.onClick.AddListener(*pager, [pager] { pager->ScrollGift(-1); });
    engine::Button& next = TextButton(*frame.body, "Next", "blue", ">", {76, 96}, {300, 0});
    next.onClick.AddListener(*pager, [pager] { pager->ScrollGift(1); });
    pager->last = engine::Handle<GameObject>(&last.gameObject());
    pager->next = engine::Handle<GameObject>(&next.gameObject());
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterOfferPrefabs() {
    if (!engine::Prefabs::Has("TimerGift1")) engine::Prefabs::Register("TimerGift1", BuildTimerGift);
}

void BuildLevelSceneOffers(GameObject& level, engine::Signal<>* onRate) {
    GameObject& column = Child(level, "HostStateWidgets", {120, 760}, {kColumn, 120});
    // The column belongs to the map: the farm and flower pages slide over it, and the tab bar stays on top.
    for (const char* above : {"Pages", "TabBar"}) {
        if (GameObject* o = level.FindChild(above)) {
            column.SetSiblingIndex(o->siblingIndex());
            break;
        }
    }

    engine::Button& rate =
        WidgetButton(column, "GoodIcon", "level/icon/rate", kTextRateUs, {-130, 162}, Color::Hex(0xF5B942));
    auto* good = column.AddComponent<GoodIcon>();
    good->slot = engine::Handle<GameObject>(&rate.gameObject());
    good->onRate = onRate;
    rate.onClick.AddListener(*good, [good] { good->Rate(); });

    engine::Button& rank =
        WidgetButton(column, "IconRank", "level/icon/leaderboard", "", {-120, 382}, Color::Hex(0x6AA8E8));
    // The rank and the offers' icon stand small beside the lives row; the Rate icon inside the calendar's
    // and the spin's column, just below the timed task.
    rank.gameObject().transform().SetLocalScale({0.85f, 0.85f, 1});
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
    // In the top right corner beside the lives row, off the column and the level path's stops; its
    // caption is the "Offer" and countdown lines that take turns on it.
    engine::Button& offerButton =
        WidgetButton(column, "TimerGift", "level/icon/gift", "", {-15, 377}, Color::Hex(0xD9534F));
    offerButton.gameObject().transform().SetLocalScale({0.85f, 0.85f, 1});
    icon->slot = engine::Handle<GameObject>(&offerButton.gameObject());
    icon->timeText = engine::Handle<engine::Text>(&LabelAt(offerButton.gameObject(), "Time", "", 22, {0, 0},
                                                           {110, 28}, Color::White(), palette::kRedRim));
    icon->offerText = engine::Handle<engine::Text>(
        &LabelAt(offerButton.gameObject(), "Offer", MultiLanguage::GetLanguageStringById(kTextOffer), 22,
                 {0, -40}, {130, 28}, Color::White(), palette::kRedRim));
    icon->offerText->gameObject().AddComponent<MultiLanguage>()->id = kTextOffer;
    // The icon shows while a pack is armed; a tap opens the pager on the armed pages.
    offerButton.onClick.AddListener(*icon, [icon] {
        icon->Enter();
        if (auto* panels = PanelManager::instance()) panels->EnterPanel(PanelType::TimerGift1);
    });
    offerButton.gameObject().SetActive(false);

    GameObject& sale = Child(column, "SaleOff", {120, 60}, {0, -316});
    auto* saleOff = sale.AddComponent<SaleOff>();
    engine::Image& saleBack = Picture(sale, "level/badge", Color::Hex(0xD9534F));
    saleOff->image.emplace_back(&saleBack);
    engine::Text& saleTitle = LabelAt(sale, "Sale", MultiLanguage::GetLanguageStringById(kTextSale), 20,
                                      {0, 12}, {110, 24}, Color::White(), palette::kRedRim);
    saleTitle.gameObject().AddComponent<MultiLanguage>()->id = kTextSale;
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
