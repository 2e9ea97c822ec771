#include "store/promotions/prefabs/promo_prefabs.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/daily_prefabs/prefab_parts.h"
#include "rewards/popup/reward_panel_parts.h"
#include "store/promotions/more_games.h"
#include "store/promotions/promo_views.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace reward_parts;

constexpr int kIconSlots = 4;
constexpr int kMoreSlots = 5;
constexpr Vec2 kBarSize{720, 150};

// The texts of the promotions, rows of the text table.
constexpr int kTextGet = 72;
constexpr int kTextPlay = 80;
constexpr int kTextMoreGames = 153;
constexpr int kTextDownload = 154;
constexpr int kTextCancel = 183;
constexpr int kTextExit = 184;

// The text follows the player's language, now and after every change of it.
void Localise(engine::Text& text, int id) {
    text.SetText(MultiLanguage::GetLanguageStringById(id));
    text.gameObject().AddComponent<MultiLanguage>()->id = id;
}

engine::Button& LocalButton(GameObject& parent, std::string name, std::string_view colour, int textId,
                            Vec2 size, Vec2 at) {
    engine::Button& button = TextButton(parent, std::move(name), colour, "", size, at);
    if (GameObject* face = button.gameObject().FindChild("Text"))
        if (auto* text = face->GetComponent<engine::Text>()) Localise(*text, textId);
    return button;
}

// A promoted game's picture: the slot's image (a soft well until the picture arrives) under a gold-rimmed
// frame whose window the picture fills; the frame takes no taps.
engine::Image& Slot(GameObject& parent, std::string name, Vec2 size, Vec2 at) {
    GameObject& slot = Child(parent, std::move(name), size, at);
    engine::Image& image = Picture(slot, "promo/well", palette::kCreamShade);
    image.raycastTarget = true;
    constexpr float rim = 7;  // the frame's rim overlaps the picture's edge by as much again
    GameObject& frame = Child(slot, "Frame", {size.x + 2 * rim, size.y + 2 * rim}, {0, 0});
    Picture(frame, "promo/frame", palette::kGoldLight);
    return image;
}

// The "new" ribbon across the top-left corner of a slot of `size`.
GameObject& Badge(GameObject& parent, Vec2 size) {
    const float side = std::clamp(std::min(size.x, size.y) * 0.42f, 40.0f, 84.0f);
    return Icon(parent, "Tip", "promo/new", {side, side},
                {-size.x / 2 + side / 2 - 4, size.y / 2 - side / 2 + 4}, palette::kRed);
}

// A round red count badge.
engine::Text& CountBadge(GameObject& parent, std::string name, float side, Vec2 at) {
    GameObject& badge = Icon(parent, std::move(name), "play/badge/red", {side, side}, at, palette::kRed);
    return LabelAt(badge, "Count", "0", static_cast<int>(side * 0.55f), {0, 2}, {side, side}, Color::White(),
                   palette::kRedRim);
}

template <class F>
void OnTap(GameObject& object, engine::Component& owner, F&& handler) {
    auto* button = object.GetComponent<engine::Button>();
    if (button == nullptr) button = object.AddComponent<engine::Button>();
    button->onClick.AddListener(owner, std::forward<F>(handler));
}

GameObject* BuildUIBigAd(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{620, 960};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIBigAd", size, false);
    auto* panel = AddUIPanel<UIBigAd>(frame);
    GameObject& body = *frame.body;
    Picture(body, "ui/panel", palette::kPanel);
    daily_parts::Ribbon(body, size, MultiLanguage::GetLanguageStringById(kTextMoreGames));
    if (GameObject* title = body.FindPath("Ribbon/Title"))
        title->AddComponent<MultiLanguage>()->id = kTextMoreGames;

    // The quit confirmation: the picture, then leave or stay.
    GameObject& withButtons = Child(body, "WithButtons", size, {0, 0});
    engine::Image& image = Slot(withButtons, "Image", {520, 640}, {0, 40});
    OnTap(image.gameObject(), *panel, [panel] { panel->OnButtonDownloadTaped(); });
    engine::Button& exit = LocalButton(withButtons, "ButtonExit", "red", kTextExit, {240, 96}, {-135, -365});
    exit.onClick.AddListener(*panel, [panel] { panel->OnButtonExitTaped(); });
    engine::Button& cancel =
        LocalButton(withButtons, "ButtonCancel", "green", kTextCancel, {240, 96}, {135, -365});
    cancel.onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });

    // The promotion: the picture, its download button and the cross.
    GameObject& full = Child(body, "Full", size, {0, 0});
    engine::Image& image1 = Slot(full, "Image", {520, 640}, {0, 40});
    OnTap(image1.gameObject(), *panel, [panel] { panel->OnButtonDownloadTaped(); });
    engine::Button& download =
        LocalButton(full, "ButtonDownload", "green", kTextDownload, {300, 100}, {0, -365});
    download.onClick.AddListener(*panel, [panel] { panel->OnButtonDownloadTaped(); });
    CloseButton(full, size).onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });

    panel->imageAd = engine::Handle<engine::Image>(&image);
    panel->imageAd1 = engine::Handle<engine::Image>(&image1);
    panel->objWithButtons = engine::Handle<GameObject>(&withButtons);
    panel->objFull = engine::Handle<GameObject>(&full);
    frame.root->SetActive(false);
    return frame.root;
}

// The page's five slots: the big entry on top, the four small ones two by two below it, each with its
// "new" ribbon and its download button; the count of games never tapped in the title's corner.
template <class Owner>
void BuildPage(GameObject& body, MoreGamesPage& page, Owner& owner) {
    const Vec2 places[kMoreSlots] = {{0, 195}, {-130, -65}, {130, -65}, {-130, -285}, {130, -285}};
    const Vec2 sizes[kMoreSlots] = {{500, 250}, {220, 170}, {220, 170}, {220, 170}, {220, 170}};
    for (int i = 0; i < kMoreSlots; ++i) {
        const std::string name = "Entry" + std::to_string(i);
        engine::Image& image = Slot(body, name, sizes[i], places[i]);
        OnTap(image.gameObject(), owner, [&owner, i] { owner.OnButtonMoreGamesTaped(i); });
        GameObject& mark = Badge(image.gameObject(), sizes[i]);
        engine::Button& download = LocalButton(image.gameObject(), "Download", "green", kTextGet,
                                               {i == 0 ? 170.0f : 130.0f, 54}, {0, -sizes[i].y * 0.5f - 4});
        download.onClick.AddListener(owner, [&owner, i] { owner.OnButtonMoreGamesTaped(i); });
        page.iconImage.emplace_back(&image);
        page.mark.emplace_back(&mark);
        page.downloadButton.emplace_back(&download.gameObject());
    }
    page.count = engine::Handle<engine::Text>(&CountBadge(body, "CountBadge", 52, {222, 352}));
}

// The more-games panels' body: the panel, its ribbon title and the cross.
template <class Close>
void MoreGamesBody(GameObject& body, Vec2 size, engine::Component& owner, Close&& close) {
    Picture(body, "ui/panel", palette::kPanel);
    daily_parts::Ribbon(body, size, MultiLanguage::GetLanguageStringById(kTextMoreGames));
    if (GameObject* title = body.FindPath("Ribbon/Title"))
        title->AddComponent<MultiLanguage>()->id = kTextMoreGames;
    CloseButton(body, size).onClick.AddListener(owner, std::forward<Close>(close));
}

GameObject* BuildUIMoreGames(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{600, 880};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIMoreGames", size, false);
    auto* panel = AddUIPanel<UIMoreGames>(frame);
    MoreGamesBody(*frame.body, size, *panel, [panel] { panel->OnCloseButtonTaped(); });
    BuildPage(*frame.body, panel->page, *panel);
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelMoreGame(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{600, 880};
    const PanelFrame frame = BuildPanelFrame(*parent, "MoreGame", size);
    auto* panel = frame.root->AddComponent<PanelMoreGame>();
    MoreGamesBody(*frame.body, size, *panel, [panel] { panel->Exit(); });
    GameObject& content = Child(*frame.body, "Content", size, {0, 0});
    auto* page = content.AddComponent<MoreAdContent>();
    BuildPage(content, page->page, *page);
    frame.root->SetActive(false);
    return frame.root;
}

}  // namespace

void RegisterPromoPrefabs() {
    if (!engine::Prefabs::Has("UIBigAd")) engine::Prefabs::Register("UIBigAd", BuildUIBigAd);
    if (!engine::Prefabs::Has("UIMoreGames")) engine::Prefabs::Register("UIMoreGames", BuildUIMoreGames);
    if (!engine::Prefabs::Has("MoreGame")) engine::Prefabs::Register("MoreGame", BuildPanelMoreGame);
}

void BuildPromoOverlays(GameObject& canvas) {
    // The bar stands at the bottom edge, below it while at rest; BottomAds slides it up into view.
    GameObject* bar = engine::CreateUiObject(canvas, "BottomAds");
    auto& rect = engine::RectTransform::Of(*bar);
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(kBarSize);
    rect.SetAnchoredPosition({0, -kBarSize.y});
    auto* ads = bar->AddComponent<BottomAds>();
    GameObject& row = Child(*bar, "IconAd", kBarSize, {0, 0});
    auto* iconAd = row.AddComponent<IconAd>();
    GameObject& content = Child(row, "Content", kBarSize, {0, 0});
    Picture(content, "promo/bar", palette::kBlueRim);
    for (int i = 0; i < kIconSlots; ++i) {
        const Vec2 at{-246.0f + 164.0f * static_cast<float>(i), -4};
        engine::Image& image = Slot(content, "Icon" + std::to_string(i), {108, 108}, at);
        OnTap(image.gameObject(), *iconAd, [iconAd, i] { iconAd->OnButtonAdTaped(i); });
        iconAd->imageAds.emplace_back(&image);
        iconAd->objTips.emplace_back(&Badge(image.gameObject(), {108, 108}));
    }
    iconAd->objContent = engine::Handle<GameObject>(&content);
    ads->iconAd = engine::Handle<IconAd>(iconAd);

    // The start-up promotion over everything but the panels, the screen dimmed behind it: a tap on the
    // picture or its play button opens the game, the cross closes it.
    GameObject* start = engine::CreateUiObject(canvas, "StartAd");
    auto& startRect = engine::RectTransform::Of(*start);
    startRect.SetAnchorMin({0, 0});
    startRect.SetAnchorMax({1, 1});
    startRect.SetSizeDelta({0, 0});
    auto* startAd = start->AddComponent<StartAd>();
    GameObject& backdrop = Child(*start, "Backdrop", {0, 0}, {0, 0});
    auto& backdropRect = engine::RectTransform::Of(backdrop);
    backdropRect.SetAnchorMin({0, 0});
    backdropRect.SetAnchorMax({1, 1});
    backdropRect.SetSizeDelta({0, 0});
    auto* dim = backdrop.AddComponent<engine::Image>();
    dim->SetColor(palette::kMask);
    dim->raycastTarget = true;
    engine::Image& image = Slot(*start, "Image", {560, 800}, {0, 50});
    OnTap(image.gameObject(), *startAd, [startAd] { startAd->OnButtonAdTaped(); });
    engine::Button& play =
        LocalButton(image.gameObject(), "ButtonPlay", "green", kTextPlay, {300, 100}, {0, -400 - 30});
    play.onClick.AddListener(*startAd, [startAd] { startAd->OnButtonAdTaped(); });
    CloseButton(image.gameObject(), {560, 800}).onClick.AddListener(*startAd, [startAd] {
        startAd->OnButtonPlayGameTaped();
    });
    startAd->rawImage = engine::Handle<engine::Image>(&image);
    startAd->objBackdrop = engine::Handle<GameObject>(&backdrop);
    image.gameObject().SetActive(false);
    backdrop.SetActive(false);
}

void BuildLevelScenePromotions(GameObject& level) {
    // The side promotion: one game's picture in its frame, in the left column's free place.
    GameObject& side = Child(level, "LeftAd", {128, 128}, {-290, 40});
    auto* leftAd = side.AddComponent<LeftAd>();
    GameObject& content = Child(side, "Content", {128, 128}, {0, 0});
    engine::Image& image = Slot(content, "Image", {112, 112}, {0, 0});
    OnTap(image.gameObject(), *leftAd, [leftAd] { leftAd->OnButtonPlayGameTadped(); });
    leftAd->leftAd = engine::Handle<GameObject>(&content);
    leftAd->leftAdImage = engine::Handle<engine::Image>(&image);
    leftAd->objTips = engine::Handle<GameObject>(&Badge(image.gameObject(), {112, 112}));
    content.SetActive(false);

    // The more-games item, in the top-left corner beside the lives (the right column's places belong to
    // the host-state widgets, which come and go).
    GameObject& more = Child(level, "MoreGamesItem", {84, 84}, {-285, 492});
    engine::Image& art = Picture(more, "promo/icon/more", palette::kBlueBottom);
    art.raycastTarget = true;
    auto* button = more.AddComponent<engine::Button>();
    button->SetTargetGraphic(&art);
    auto* item = more.AddComponent<MoreGamesItem>();
    button->onClick.AddListener(*item, [item] { item->OnButtonTaped(); });
    item->textCount = engine::Handle<engine::Text>(&CountBadge(more, "CountBadge", 36, {34, 32}));
}

void AddMoreGamesToSettings(GameObject& settings) {
    GameObject* body = settings.FindChild("Panel");
    if (body == nullptr) {
        engine::log::Error("promotions: the settings panel has no body; no more-games button on it");
        return;
    }
    if (body->FindChild("MoreGames") != nullptr) return;
    // The more-games button: our own page while the list is loaded (its picture shows then), else the
    // host's; the count of games never tapped in its corner opens the first framework's page.
    engine::Button& button = TextButton(*body, "MoreGames", "blue", "", {420, 90}, {0, -222});
    auto* moreButton = button.gameObject().AddComponent<MoreAdButton>();
    button.onClick.AddListener(*moreButton, [moreButton] { moreButton->OnButtonTaped(); });
    if (GameObject* face = button.gameObject().FindChild("Text")) {
        engine::RectTransform::Of(*face).SetAnchoredPosition({30, 3});
        if (auto* text = face->GetComponent<engine::Text>()) Localise(*text, kTextMoreGames);
    }
    GameObject& picture =
        Icon(button.gameObject(), "Content", "promo/icon/more", {72, 72}, {-160, 2}, palette::kBlueTop);
    moreButton->objContent = engine::Handle<GameObject>(&picture);

    GameObject& tip = Child(button.gameObject(), "CountTip", {52, 52}, {196, 34});
    auto* countTip = tip.AddComponent<MoreAdCountTip>();
    engine::Text& count = CountBadge(tip, "Badge", 52, {0, 0});
    GameObject& badge = *count.gameObject().parent();
    engine::Image* badgeArt = badge.GetComponent<engine::Image>();
    badgeArt->raycastTarget = true;
    auto* tipButton = badge.AddComponent<engine::Button>();
    tipButton->SetTargetGraphic(badgeArt);
    tipButton->onClick.AddListener(*countTip, [countTip] { countTip->OnButtonTaped(); });
    countTip->objContent = engine::Handle<GameObject>(&badge);
    countTip->textCount = engine::Handle<engine::Text>(&count);
}
