/*
 * Builds the shop panels as object trees and registers their builders by name. Each panel builder
 * makes a frame under the parent, adds the shop's component to the frame's root, fills the body
 * with rows and buttons, and returns the root switched off. On the way it stores the labels and
 * buttons the shop has to change later in the component's fields, and connects taps to the
 * component's methods. Texts that depend on prices or saved data are left empty here. The coin
 * token and its label are simpler: they can also be built without a parent and are not switched
 * off.
 */
#include "store/shops/prefabs/shop_prefabs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_art.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "store/extra_coins.h"
#include "store/shops/panel_ball_cat_gift.h"
#include "store/shops/panel_close_ads.h"
#include "store/shops/panel_gold_shop.h"
#include "store/shops/panel_lives_shop.h"
#include "store/shops/panel_tool_shop.h"
#include "store/shops/prefabs/shop_prefab_parts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace shop_parts;

// Row numbers in the text table. The last two kinds are the first of a run: bundle j uses 146 + j
// and tool t uses 170 + t, so the seven tools take 170 to 176 and those rows must stay in order.
constexpr int kStoreText = 165, kBuyText = 163, kWatchText = 54, kFreeCoinsText = 76, kPiggyText = 155,
              kLifeText = 68, kFullText = 3, kMaxLivesText = 180, kShareText = 13, kBoosterText = 66,
              kOfferText = 53, kRemoveAdsText = 52, kSweetGiftText = 56, kFirstBundleText = 146,
              kFirstToolNameText = 170;

// The tool's index is the art's file name, so tool 3 takes "icon/tool/3"; reordering the tools
// means renaming the art.
std::string ToolIcon(int tool) {
    return "icon/tool/" + std::to_string(tool);
}

// A coin amount: the coin and its count, left of centre in a row.
engine::Text* CoinAmount(GameObject& row, Vec2 at, int size = 44) {
    // `at` lies between the coin and the number. With x at -150 the coin is centred at -230 and
    // the number's box runs from -190 to 10; aligning left keeps the number beside the coin
    // however many digits it has.
    Picture(row, "Coin", "icon/coin", palette::kGold, {72, 72}, {at.x - 80, at.y});
    auto* amount = Child(row, "Coins", {200, 70}, {at.x + 60, at.y});
    engine::Text* text = OutlinedLabel(*amount, size, palette::kGoldDeep, {4, 4});
    text->SetAlignment(engine::TextAlign::MiddleLeft);
    return text;
}

// A small icon with "xN" under it.
void CountedIcon(GameObject& row, std::string name, std::string_view art, engine::Color fallback, Vec2 at,
                 const std::string& count, float size = 46) {
    // `name` is passed as a copy because the count's object is named from it just below.
    Picture(row, name, art, fallback, {size, size}, at);
    // The count's centre is 8 below the icon's lower edge: an icon of 46 at y 12 ends at -11, so
    // the count is at -19.
    auto* label = Child(row, name + "Count", {60, 28}, {at.x, at.y - size * 0.5f - 8});
    OutlinedLabel(*label, 22, palette::kInk, {0, 0})->SetText(count);
}

// Makes the viewport that clips the rows, the content that holds them and the scroll that moves
// one inside the other. Returns the content, so rows added to it are stacked by its layout group.
GameObject* ScrollList(GameObject& body, Vec2 size, Vec2 at, PanelGoldShop& shop) {
    auto* view = Child(body, "Scroll", size, at);
    view->AddComponent<engine::RectMask2D>();
    // An invisible image over the whole viewport. The row backings and pictures are not raycast
    // targets, so without it a drag that starts on them or between two rows would have nothing to
    // hit.
    auto* hit = view->AddComponent<engine::Image>();
    hit->SetSprite(ArtLibrary::Get("ui/pixel"));
    hit->SetColor(engine::Color(1, 1, 1, 0));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Elastic;
    auto* content = engine::CreateUiObject(*view, "Content");
    auto& rect = engine::RectTransform::Of(*content);
    // The content is stretched to the viewport's width and hung from its top edge. With the pivot
    // at the top as well, it grows downwards when rows are added and the first row stays in place.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, size.y});
    auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
    list->spacing = 12;
    list->padding = {10, 10, 10, 10};
    list->childAlignment = engine::TextAlign::UpperCenter;
    // Replaces the starting height with what the rows need, so the list's scroll range follows the
    // number of rows showing.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    scroll->SetContent(&rect);
    scroll->SetViewport(&engine::RectTransform::Of(*view));
    // The shop hears of every scroll movement, and keeps a handle to the scroll for its own use.
    scroll->onValueChanged.AddListener(shop, [&shop](Vec2) { shop.OnMove(); });
    shop.scroll = engine::Handle<engine::ScrollRect>(scroll);
    return content;
}

// Returns the label empty: the caller either gives it a translated word, as the first gift does,
// or stores it for the shop to write a price in. `product` is captured by value, so each button
// keeps its own number.
engine::Text* PriceButton(GameObject& row, PanelGoldShop& shop, int product, float x) {
    engine::Text* label = nullptr;
    LabelledButton(row, "ButtonBuy", "ui/button/green", palette::kGreenBottom, palette::kGreenRim, {190, 84},
                   {x, 0}, &label)
        ->onClick.AddListener(shop, [&shop, product] { shop.Buy(product); });
    return label;
}

// The starter offer. Only the coin amount is left for the shop to fill; the "x5" counts are fixed
// text, so a change to the gift's contents has to be made here too. The row itself is stored so
// the shop can show or hide it.
void FirstGiftRow(GameObject& list, PanelGoldShop& shop) {
    auto* row = Row(list, "FirstGift", {600, 150});
    auto* tag = Child(*row, "Offer", {150, 40}, {-210, 50});
    TextLabel(*tag, kOfferText, 28, palette::kRedDark);
    shop.textFirstCoinsCount = CoinAmount(*row, {-150, 0});
    CountedIcon(*row, "Lives", "icon/heart", palette::kRed, {10, 12}, "x5");
    CountedIcon(*row, "Joker", ToolIcon(0), palette::kPurpleBottom, {66, 12}, "x5");
    engine::Text* label = PriceButton(*row, shop, PanelGoldShop::kFirstGiftProduct, 205);
    label->gameObject().AddComponent<MultiLanguage>()->id = kBuyText;
    shop.firstGo = row;
}

// Bundle j, counted from 0. The same j picks its name, its tool count and its slots in the shop's
// arrays, so all of these must list the bundles in the same order.
void BundleRow(GameObject& list, PanelGoldShop& shop, int j) {
    auto* row = Row(list, "Gift" + std::to_string(j), {600, 170});
    auto* name = Child(*row, "Name", {330, 40}, {-120, 56});
    TextLabel(*name, kFirstBundleText + j, 30, palette::kInk);
    shop.textBundleCoinsCounts[static_cast<std::size_t>(j)] = CoinAmount(*row, {-150, 6}, 40);
    // One count serves every icon in the row, the undo included.
    const std::string count = "x" + std::to_string(DataManager::giftToolValue[static_cast<std::size_t>(j)]);
    // Tools 0 to 5 stand 52 apart, from x -250 to 10; the undo icon at 62 continues the same
    // spacing.
    for (int t = 0; t <= 5; ++t)
        CountedIcon(*row, "Tool" + std::to_string(t), ToolIcon(t), palette::kBlueBottom,
                    {-250.0f + 52.0f * static_cast<float>(t), -48}, count);
    CountedIcon(*row, "Undo", "icon/undo", palette::kBlueBottom, {62, -48}, count);
    // Bundles are sold as products from 8 upwards, so bundle 0 is product 8. The coin packs count
    // from 1, so more than seven of them would run into the bundles' numbers.
    shop.textBundlePrices[static_cast<std::size_t>(j)] = PriceButton(*row, shop, 8 + j, 205);
    shop.gift[static_cast<std::size_t>(j)] = row;
}

// Both buttons are built in the same place and both are left on; the shop holds them so that it
// can show the one that applies.
void MoreLessRow(GameObject& list, PanelGoldShop& shop) {
    auto* row = Child(list, "MoreLess", {600, 60}, {});
    auto* more = Child(*row, "ButtonMore", {120, 56}, {});
    ArtButton(*more, "ui/button/blue", palette::kBlueBottom)->onClick.AddListener(shop, [&shop] {
        shop.ShowMore(true);
    });
    OutlinedLabel(*more, 30, palette::kBlueRim)->SetText("\u25BC");
    auto* less = Child(*row, "ButtonLess", {120, 56}, {});
    ArtButton(*less, "ui/button/blue", palette::kBlueBottom)->onClick.AddListener(shop, [&shop] {
        shop.ShowMore(false);
    });
    OutlinedLabel(*less, 30, palette::kBlueRim)->SetText("\u25B2");
    shop.moreButton = more;
    shop.lessButton = less;
}

// Pack i, counted from 0, is product i + 1, while its picture and its slots in the shop's arrays
// use i itself.
void PackRow(GameObject& list, PanelGoldShop& shop, int i) {
    auto* row = Row(list, "Pack" + std::to_string(i), {600, 120});
    Picture(*row, "Pile", "store/coin_pile/" + std::to_string(i), palette::kGold, {120, 110}, {-220, 0});
    auto* amount = Child(*row, "Coins", {220, 70}, {-50, 0});
    engine::Text* coins = OutlinedLabel(*amount, 46, palette::kGoldDeep, {4, 4});
    shop.goldValue[static_cast<std::size_t>(i)] = coins;
    shop.goldPrice[static_cast<std::size_t>(i)] = PriceButton(*row, shop, i + 1, 205);
}

// Bought through BuyPiggyBank rather than by a product number, so it does not use PriceButton. The
// bank's coin count is left for the shop to write.
void PiggyRow(GameObject& list, PanelGoldShop& shop) {
    auto* row = Row(list, "PiggyBank", {600, 120});
    Picture(*row, "Piggy", "store/piggy", palette::kRedTop, {100, 90}, {-230, 0});
    auto* name = Child(*row, "Name", {200, 40}, {-70, 24});
    TextLabel(*name, kPiggyText, 30, palette::kInk);
    auto* count = Child(*row, "Coins", {200, 44}, {-70, -22});
    shop.piggyBankGoldCountText = OutlinedLabel(*count, 34, palette::kGoldDeep, {4, 2});
    auto* buy = Child(*row, "ButtonBuy", {190, 84}, {205, 0});
    engine::Button* button = ArtButton(*buy, "ui/button/orange", palette::kOrangeBottom);
    button->onClick.AddListener(shop, [&shop] { shop.BuyPiggyBank(); });
    OutlinedLabel(*buy, 34, palette::kOrangeRim)->gameObject().AddComponent<MultiLanguage>()->id = kBuyText;
    // ArtButton returns only the button, so the image it added is looked up again on the same
    // object for the shop to keep.
    shop.piggyBankButtonImage = buy->GetComponent<engine::Image>();
    auto* tip = Child(*row, "ButtonTip", {56, 56}, {70, 30});
    ArtButton(*tip, "ui/button/blue", palette::kBlueBottom)->onClick.AddListener(shop, [&shop] {
        shop.PiggyBankTip();
    });
    OutlinedLabel(*tip, 30, palette::kBlueRim, {2, 2})->SetText("?");
    shop.piggyBankGo = row;
}

// Nothing in this row is stored in the shop: its texts come from the text table and its button
// only calls VideoGold.
void VideoRow(GameObject& list, PanelGoldShop& shop) {
    auto* row = Row(list, "Video", {600, 110});
    Picture(*row, "Coin", "icon/coin", palette::kGold, {72, 72}, {-240, 0});
    auto* name = Child(*row, "Name", {280, 60}, {-60, 0});
    TextLabel(*name, kFreeCoinsText, 34, palette::kInk);
    engine::Text* label = nullptr;
    LabelledButton(*row, "ButtonVideo", "ui/button/blue", palette::kBlueBottom, palette::kBlueRim, {190, 84},
                   {205, 0}, &label)
        ->onClick.AddListener(shop, [&shop] { shop.VideoGold(); });
    label->gameObject().AddComponent<MultiLanguage>()->id = kWatchText;
}

// The coin-shop bonus badge beside the title.
void BonusBadge(GameObject& body, Vec2 bodySize) {
    // ExtraCoins sits on the badge while the art and the text sit on a child. That lets the
    // component stay on an active object while its content is hidden, as it is at the start. For
    // the coin shop's body of 660 by 1140 the badge lands at -260, 530, the top left corner.
    auto* badge = Child(body, "ExtraCoins", {130, 130}, {-bodySize.x / 2 + 70, bodySize.y / 2 - 40});
    auto* extra = badge->AddComponent<ExtraCoins>();
    auto* content = Child(*badge, "Content", {130, 130}, {});
    auto* image = content->AddComponent<engine::Image>();
    image->raycastTarget = false;
    UsePanelArt(*image, "store/badge", palette::kRed);
    engine::Text* text = OutlinedLabel(*content, 34, palette::kRedRim, {16, 30});
    extra->objContent = content;
    extra->text = engine::Handle<engine::Text>(text);
    content->SetActive(false);
}

// The rows appear from top to bottom in the order they are added here, because the layout group
// places them; moving a call moves the row. Without a parent nothing is built and the result is
// null.
GameObject* BuildGoldShop(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{660, 1140};
    const PanelFrame frame = BuildPanelFrame(*parent, "GoldShop", kBody);
    auto* shop = frame.root->AddComponent<PanelGoldShop>();
    Ribbon(*frame.body, kBody, kStoreText);
    BonusBadge(*frame.body, kBody);
    CloseButton(
        *frame.body, kBody, [shop] { shop->Exit(); }, *shop);

    // The list is 1000 high and centred 50 below the middle, so it runs from y 450 to -550 in a
    // body that ends at 570 and -570, which leaves room for the ribbon.
    GameObject* list = ScrollList(*frame.body, {630, 1000}, {0, -50}, *shop);
    FirstGiftRow(*list, *shop);
    for (int j = 0; j < PanelGoldShop::kBundleCount; ++j)
        BundleRow(*list, *shop, j);
    MoreLessRow(*list, *shop);
    for (int i = 0; i < PanelGoldShop::kPackCount; ++i)
        PackRow(*list, *shop, i);
    PiggyRow(*list, *shop);
    VideoRow(*list, *shop);
    frame.root->SetActive(false);
    return frame.root;
}

// One lives-shop offer: an icon, its line, and a coin-price button.
engine::Button* LivesOffer(GameObject& body, PanelLivesShop& shop, std::string name, float y,
                           std::string_view art, int textId, engine::Text** price,
                           std::function<void()> onClick) {
    // The caller must pass a real pointer in `price`: it is written without a check, unlike the
    // optional text of LabelledButton. The price label comes back empty for the shop to fill.
    auto* row = Row(body, std::move(name), {540, 116}, {0, y});
    Picture(*row, "Icon", art, palette::kRed, {84, 84}, {-210, 0});
    auto* line = Child(*row, "Name", {230, 80}, {-40, 0});
    // A `textId` of 0 leaves the line's box empty but still creates it, so that the caller can put
    // its own text there.
    if (textId > 0) TextLabel(*line, textId, 30, palette::kInk);
    auto* buy = Child(*row, "ButtonBuy", {170, 80}, {170, 0});
    engine::Button* button = ArtButton(*buy, "ui/button/green", palette::kGreenBottom);
    button->onClick.AddListener(shop, std::move(onClick));
    Picture(*buy, "Coin", "icon/coin", palette::kGold, {44, 44}, {-50, 2});
    auto* priceBox = Child(*buy, "Price", {100, 60}, {24, 2});
    *price = OutlinedLabel(*priceBox, 34, palette::kGreenRim, {2, 2});
    return button;
}

// Unlike the coin shop, this body does not scroll: every row has a fixed y, so a new offer needs
// the others moved by hand.
GameObject* BuildLivesShop(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{620, 1040};
    const PanelFrame frame = BuildPanelFrame(*parent, "LivesShop", kBody);
    auto* shop = frame.root->AddComponent<PanelLivesShop>();
    Ribbon(*frame.body, kBody, kLifeText);
    CloseButton(
        *frame.body, kBody, [shop] { shop->Exit(); }, *shop);

    Picture(*frame.body, "Heart", "icon/heart", palette::kRed, {150, 150}, {0, 360});
    auto* time = Child(*frame.body, "TimeLeft", {560, 60}, {0, 260});
    shop->textTimeLeft = Label(*time, 34, palette::kInk);

    // One variable receives the price label of all three offers in turn. Each must be copied into
    // the shop before the next call overwrites it.
    engine::Text* price = nullptr;
    shop->buttonRefill = LivesOffer(*frame.body, *shop, "Refill", 160, "icon/heart", kFullText, &price,
                                    [shop] { shop->Buy(); });
    shop->textRefillPrice = price;
    shop->buttonMax = LivesOffer(*frame.body, *shop, "MaxAdd", 30, "store/heart_plus", kMaxLivesText, &price,
                                 [shop] { shop->ButAddMaxStrength(); });
    shop->textMaxAddPrice = price;
    // This offer's button is not stored, so the shop has a handle to its price only.
    LivesOffer(*frame.body, *shop, "Unlimited", -100, "store/heart_unlimited", 0, &price,
               [shop] { shop->BuyUnLimitLife(); });
    shop->textUnlimitedPrice = price;
    // The offer was built with text id 0, so its line is still empty; it is found by its path
    // under the body. Renaming the row or the "Name" box would make the search fail and leave the
    // offer without its line.
    auto* unlimitedLine = frame.body->FindPath("Unlimited/Name");
    if (unlimitedLine != nullptr) Label(*unlimitedLine, 34, palette::kInk)->SetText("\u221E 24h");

    auto* video = Row(*frame.body, "Video", {540, 100}, {0, -225});
    Picture(*video, "Icon", "icon/heart", palette::kRed, {64, 64}, {-210, 0});
    auto* videoLine = Child(*video, "Name", {230, 70}, {-40, 0});
    Label(*videoLine, 34, palette::kInk)->SetText("+1");
    engine::Text* watch = nullptr;
    // Stored as well as connected, so that the shop can change the button's state later.
    shop->buttonWatch = LabelledButton(*video, "ButtonWatch", "ui/button/blue", palette::kBlueBottom,
                                       palette::kBlueRim, {170, 80}, {170, 0}, &watch);
    shop->buttonWatch->onClick.AddListener(*shop, [shop] { shop->Video(); });
    watch->gameObject().AddComponent<MultiLanguage>()->id = kWatchText;

    auto* jackpot = Row(*frame.body, "Jackpot", {540, 100}, {0, -340});
    Picture(*jackpot, "Icon", "store/jackpot_ball", palette::kGreyTop, {64, 64}, {-210, 0});
    auto* left = Child(*jackpot, "Left", {230, 70}, {-40, 0});
    // Both jackpot texts, this line and the button's label, are left empty for the shop to write.
    shop->textJackpotLeft = Label(*left, 32, palette::kInk);
    engine::Text* jackpotLabel = nullptr;
    LabelledButton(*jackpot, "ButtonJackpot", "ui/button/orange", palette::kOrangeBottom, palette::kOrangeRim,
                   {170, 80}, {170, 0}, &jackpotLabel)
        ->onClick.AddListener(*shop, [shop] { shop->OnButtonJackpotTaped(); });
    shop->textJackpotButton = jackpotLabel;

    engine::Text* share = nullptr;
    LabelledButton(*frame.body, "ButtonShare", "ui/button/purple", palette::kPurpleBottom,
                   palette::kPurpleRim, {240, 84}, {0, -450}, &share)
        ->onClick.AddListener(*shop, [shop] { shop->Share(); });
    share->gameObject().AddComponent<MultiLanguage>()->id = kShareText;
    frame.root->SetActive(false);
    return frame.root;
}

// The booster on offer: its picture and, one per tool, its name.
template <class Shop>
void ToolShowcase(GameObject& body, Shop& shop) {
    // Works for either booster shop, since both have fields named toolSprite, textGo and
    // toolImage. The picture gets no sprite here; the shop sets the one for the tool on offer.
    auto* picture = Child(body, "Tool", {180, 180}, {0, 200});
    picture->transform().SetLocalScale({1.6f, 1.6f, 1});  // the picture keeps its native size
    auto* image = picture->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // Loads all the sprites up front and stacks the seven names in one spot, all switched off. The
    // shop has to turn on just the name at its toolIndex, or names would overlap.
    for (int t = 0; t < PanelToolShop2::kToolCount; ++t) {
        shop.toolSprite[static_cast<std::size_t>(t)] = ArtLibrary::Get(ToolIcon(t));
        auto* name = Child(body, "Name" + std::to_string(t), {440, 60}, {0, 70});
        TextLabel(*name, kFirstToolNameText + t, 40, palette::kInk);
        name->SetActive(false);
        shop.textGo[static_cast<std::size_t>(t)] = name;
    }
    // Adds to a list rather than setting a field, so a second call on the same shop would leave
    // two pictures in it.
    shop.toolImage.emplace_back(image);
}

// Connects no tap, because the booster shops add their buy listeners each time they open; a
// listener added here as well would be a second one. As in LivesOffer, `price` must not be null.
engine::Button* PackButton(GameObject& body, std::string name, Vec2 at, const std::string& count,
                           engine::Text** price) {
    auto* pack = Row(body, std::move(name), {170, 200}, at);
    auto* countBox = Child(*pack, "Count", {150, 50}, {0, 60});
    OutlinedLabel(*countBox, 40, palette::kBlueRim, {2, 2})->SetText(count);
    auto* buy = Child(*pack, "ButtonBuy", {150, 76}, {0, -50});
    engine::Button* button = ArtButton(*buy, "ui/button/green", palette::kGreenBottom);
    Picture(*buy, "Coin", "icon/coin", palette::kGold, {38, 38}, {-44, 2});
    auto* priceBox = Child(*buy, "Price", {96, 56}, {18, 2});
    *price = OutlinedLabel(*priceBox, 32, palette::kGreenRim, {2, 2});
    return button;
}

// The button, the price and the count of a pack share the index i, which is also the pack number
// that the shop's tables use.
GameObject* BuildToolShop2(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{620, 720};
    const PanelFrame frame = BuildPanelFrame(*parent, "ToolShop2", kBody);
    auto* shop = frame.root->AddComponent<PanelToolShop2>();
    Ribbon(*frame.body, kBody, kBoosterText);
    CloseButton(
        *frame.body, kBody, [shop] { shop->Exit(); }, *shop);
    ToolShowcase(*frame.body, *shop);
    for (int i = 0; i < PanelToolShop2::kPackCount; ++i) {
        engine::Text* price = nullptr;
        const auto k = static_cast<std::size_t>(i);
        // The three packs stand at x -190, 0 and 190. Their counts are read from toolCount, giving
        // x1, x3 and x10, so the labels follow the table when it changes.
        shop->buyButton[k] = PackButton(*frame.body, "Pack" + std::to_string(i),
                                        {-190.0f + 190.0f * static_cast<float>(i), -150},
                                        "x" + std::to_string(PanelToolShop2::toolCount[k]), &price);
        shop->priceText[k] = price;
    }
    frame.root->SetActive(false);
    return frame.root;
}

// The same layout with a single pack in the middle. Its "x1" is fixed text, as this shop has no
// table of pack sizes.
GameObject* BuildToolShop(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{560, 680};
    const PanelFrame frame = BuildPanelFrame(*parent, "ToolShop", kBody);
    auto* shop = frame.root->AddComponent<PanelToolShop>();
    Ribbon(*frame.body, kBody, kBoosterText);
    CloseButton(
        *frame.body, kBody, [shop] { shop->Exit(); }, *shop);
    ToolShowcase(*frame.body, *shop);
    engine::Text* price = nullptr;
    shop->buyButton = PackButton(*frame.body, "Pack", {0, -150}, "x1", &price);
    shop->priceText = price;
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildCloseAds(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{580, 640};
    const PanelFrame frame = BuildPanelFrame(*parent, "CloseAds", kBody);
    auto* panel = frame.root->AddComponent<PanelCloseAds>();
    Ribbon(*frame.body, kBody, kOfferText);
    // The close button is kept by this panel, so it can be reached after the build; the other
    // panels here drop the returned object.
    panel->exitButton = CloseButton(
        *frame.body, kBody, [panel] { panel->Exit(); }, *panel);
    Picture(*frame.body, "NoAds", "store/no_ads", palette::kRed, {200, 200}, {0, 120});
    auto* line = Child(*frame.body, "Content", {500, 110}, {0, -50});
    TextLabel(*line, kRemoveAdsText, 36, palette::kInk);
    engine::Text* label = nullptr;
    LabelledButton(*frame.body, "ButtonBuy", "ui/button/green", palette::kGreenBottom, palette::kGreenRim,
                   {260, 92}, {0, -210}, &label)
        ->onClick.AddListener(*panel, [panel] { panel->CloseAds(); });
    label->gameObject().AddComponent<MultiLanguage>()->id = kBuyText;
    frame.root->SetActive(false);
    return frame.root;
}

// The whole offer is fixed text and pictures, and the panel gets no labels to fill. If the gift's
// contents change, the "x5" and "x2" counts here must be changed with them.
GameObject* BuildSweetGift(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    constexpr Vec2 kBody{600, 700};
    const PanelFrame frame = BuildPanelFrame(*parent, "SweetGift", kBody);
    auto* panel = frame.root->AddComponent<PanelBallCatGift>();
    Ribbon(*frame.body, kBody, kSweetGiftText);
    CloseButton(
        *frame.body, kBody, [panel] { panel->Exit(); }, *panel);
    auto* contents = Row(*frame.body, "Contents", {520, 330}, {0, 70});
    Picture(*contents, "Lives", "icon/heart", palette::kRed, {110, 110}, {0, 90});
    auto* lives = Child(*contents, "LivesCount", {100, 40}, {0, 20});
    OutlinedLabel(*lives, 32, palette::kRedRim, {0, 0})->SetText("x5");
    for (int t = 0; t <= 5; ++t) {
        // Six icons 80 apart, from x -200 to 200, so the line is centred in the row. At size 72
        // and y -60 their counts are at y -104.
        const float x = -200.0f + 80.0f * static_cast<float>(t);
        CountedIcon(*contents, "Tool" + std::to_string(t), ToolIcon(t), palette::kBlueBottom, {x, -60}, "x2",
                    72);
    }
    engine::Text* label = nullptr;
    LabelledButton(*frame.body, "ButtonBuy", "ui/button/green", palette::kGreenBottom, palette::kGreenRim,
                   {260, 92}, {0, -220}, &label)
        ->onClick.AddListener(*panel, [panel] { panel->Buy(); });
    label->gameObject().AddComponent<MultiLanguage>()->id = kBuyText;
    frame.root->SetActive(false);
    return frame.root;
}

// With no parent the token is made directly in the scene, so this builder, unlike the panels, does
// not return null. It is not a raycast target, so it takes no taps from what it passes over.
GameObject* BuildCoinToken(engine::Scene& scene, GameObject* parent) {
    GameObject* token =
        parent != nullptr ? engine::CreateUiObject(*parent, "CoinToken") : scene.CreateObject("CoinToken");
    engine::RectTransform::Of(*token).SetSizeDelta({3, 3});
    auto* image = token->AddComponent<engine::Image>();
    image->raycastTarget = false;
    UsePanelArt(*image, "icon/coin", palette::kGold);
    return token;
}

// The returned object is only the box: the text is on the child that Label creates, so code that
// sets the amount has to look below the root.
GameObject* BuildCoinFlyLabel(engine::Scene& scene, GameObject* parent) {
    GameObject* label = parent != nullptr ? engine::CreateUiObject(*parent, "CoinFlyLabel")
                                          : scene.CreateObject("CoinFlyLabel");
    engine::RectTransform::Of(*label).SetSizeDelta({320, 90});
    engine::Text* text = OutlinedLabel(*label, 60, palette::kGoldDeep, {0, 0});
    // OutlinedLabel makes its text white, so the gold is set afterwards.
    text->SetColor(palette::kGoldLight);
    return label;
}

// The first builder under a name stays: a later one for the same name is dropped without a
// message.
void RegisterOnce(const char* name, engine::PrefabBuilder builder) {
    if (!engine::Prefabs::Has(name)) engine::Prefabs::Register(name, std::move(builder));
}

}  // namespace

void RegisterShopPrefabs() {
    RegisterOnce("GoldShop", BuildGoldShop);
    RegisterOnce("LivesShop", BuildLivesShop);
    RegisterOnce("ToolShop", BuildToolShop);
    RegisterOnce("ToolShop2", BuildToolShop2);
    RegisterOnce("CloseAds", BuildCloseAds);
    RegisterOnce("SweetGift", BuildSweetGift);
    // These two names come from the header's constants, so code that spawns them can use the same
    // ones.
    RegisterOnce(kCoinTokenPrefab, BuildCoinToken);
    RegisterOnce(kCoinFlyLabelPrefab, BuildCoinFlyLabel);
}
