#include "store/promotions/prefabs/promo_prefabs.h"

#include <string>

#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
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

engine::Image& Slot(GameObject& parent, std::string name, Vec2 size, Vec2 at) {
    GameObject& slot = Child(parent, std::move(name), size, at);
    auto* image = slot.AddComponent<engine::Image>();
    image->SetColor(Color::Hex(0xE8E2D6));
    return *image;
}

GameObject& Badge(GameObject& parent, Vec2 at) {
    GameObject& badge = Icon(parent, "Tip", "play/badge/red", {30, 30}, at, Color::Hex(0xE5484D));
    return badge;
}

template <class F>
void OnTap(GameObject& object, engine::Component& owner, F&& handler) {
    auto* button = object.GetComponent<engine::Button>();
    if (button == nullptr) button = object.AddComponent<engine::Button>();
    button->onClick.AddListener(owner, std::forward<F>(handler));
}

GameObject* BuildUIBigAd(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{620, 900};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIBigAd", size, false);
    auto* panel = AddUIPanel<UIBigAd>(frame);
    GameObject& body = *frame.body;

    GameObject& withButtons = Child(body, "WithButtons", size, {0, 0});
    engine::Image& image = Slot(withButtons, "Image", {560, 640}, {0, 80});
    OnTap(image.gameObject(), *panel, [panel] { panel->OnButtonDownloadTaped(); });
    engine::Button& exit = TextButton(withButtons, "ButtonExit", "red", "Exit", {240, 96}, {-140, -340});
    exit.onClick.AddListener(*panel, [panel] { panel->OnButtonExitTaped(); });
    engine::Button& cancel =
        TextButton(withButtons, "ButtonCancel", "green", "Cancel", {240, 96}, {140, -340});
    cancel.onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });

    GameObject& full = Child(body, "Full", size, {0, 0});
    engine::Image& image1 = Slot(full, "Image", {560, 760}, {0, 20});
    OnTap(image1.gameObject(), *panel, [panel] { panel->OnButtonDownloadTaped(); });
    engine::Button& download = TextButton(full, "ButtonDownload", "green", "Play", {260, 96}, {0, -390});
    download.onClick.AddListener(*panel, [panel] { panel->OnButtonDownloadTaped(); });
    CloseButton(full, size).onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });

    panel->imageAd = engine::Handle<engine::Image>(&image);
    panel->imageAd1 = engine::Handle<engine::Image>(&image1);
    panel->objWithButtons = engine::Handle<GameObject>(&withButtons);
    panel->objFull = engine::Handle<GameObject>(&full);
    frame.root->SetActive(false);
    return frame.root;
}

// The page's five slots: the big entry on top, the four small ones in a row of two by two.
template <class Owner>
void BuildPage(GameObject& body, MoreGamesPage& page, Owner& owner) {
    const Vec2 places[kMoreSlots] = {{0, 190}, {-140, -70}, {140, -70}, {-140, -290}, {140, -290}};
    const Vec2 sizes[kMoreSlots] = {{520, 260}, {240, 180}, {240, 180}, {240, 180}, {240, 180}};
    for (int i = 0; i < kMoreSlots; ++i) {
        const std::string name = "Entry" + std::to_string(i);
        engine::Image& image = Slot(body, name, sizes[i], places[i]);
        OnTap(image.gameObject(), owner, [&owner, i] { owner.OnButtonMoreGamesTaped(i); });
        GameObject& mark = Badge(image.gameObject(), {sizes[i].x * 0.5f - 16, sizes[i].y * 0.5f - 16});
        engine::Button& download = TextButton(image.gameObject(), "Download", "green", "Get", {110, 50},
                                              {0, -sizes[i].y * 0.5f + 10});
        download.onClick.AddListener(owner, [&owner, i] { owner.OnButtonMoreGamesTaped(i); });
        page.iconImage.emplace_back(&image);
        page.mark.emplace_back(&mark);
        page.downloadButton.emplace_back(&download.gameObject());
    }
    GameObject& badge =
        Icon(body, "CountBadge", "play/badge/red", {48, 48}, {250, 360}, Color::Hex(0xE5484D));
    engine::Text& count = LabelAt(badge, "Count", "0", 28, {0, 0}, {48, 48}, Color::White());
    page.count = engine::Handle<engine::Text>(&count);
}

GameObject* BuildUIMoreGames(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{600, 860};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIMoreGames", size, false);
    auto* panel = AddUIPanel<UIMoreGames>(frame);
    LabelAt(*frame.body, "Title", "More Games", 44, {0, 370}, {400, 70}, palette::kInk);
    BuildPage(*frame.body, panel->page, *panel);
    CloseButton(*frame.body, size).onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelMoreGame(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const Vec2 size{600, 860};
    const PanelFrame frame = BuildPanelFrame(*parent, "MoreGame", size);
    auto* panel = frame.root->AddComponent<PanelMoreGame>();
    GameObject& content = Child(*frame.body, "Content", size, {0, 0});
    auto* page = content.AddComponent<MoreAdContent>();
    LabelAt(content, "Title", "More Games", 44, {0, 370}, {400, 70}, palette::kInk);
    BuildPage(content, page->page, *page);
    CloseButton(*frame.body, size).onClick.AddListener(*panel, [panel] { panel->Exit(); });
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
    content.AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.1f, 0.15f, 0.75f));
    for (int i = 0; i < kIconSlots; ++i) {
        const Vec2 at{-240.0f + 160.0f * static_cast<float>(i), 0};
        engine::Image& image = Slot(content, "Icon" + std::to_string(i), {110, 110}, at);
        OnTap(image.gameObject(), *iconAd, [iconAd, i] { iconAd->OnButtonAdTaped(i); });
        iconAd->imageAds.emplace_back(&image);
        iconAd->objTips.emplace_back(&Badge(image.gameObject(), {48, 48}));
    }
    iconAd->objContent = engine::Handle<GameObject>(&content);
    ads->iconAd = engine::Handle<IconAd>(iconAd);

    // The start-up promotion over everything but the panels: a tap opens the game, the cross closes it.
    GameObject* start = engine::CreateUiObject(canvas, "StartAd");
    auto& startRect = engine::RectTransform::Of(*start);
    startRect.SetSizeDelta({0, 0});
    auto* startAd = start->AddComponent<StartAd>();
    engine::Image& image = Slot(*start, "Image", {600, 860}, {0, 0});
    OnTap(image.gameObject(), *startAd, [startAd] { startAd->OnButtonAdTaped(); });
    CloseButton(image.gameObject(), {600, 860}).onClick.AddListener(*startAd, [startAd] {
        startAd->OnButtonPlayGameTaped();
    });
    image.gameObject().SetActive(false);
    startAd->rawImage = engine::Handle<engine::Image>(&image);
}

void BuildLevelScenePromotions(GameObject& level) {
    GameObject& side = Child(level, "LeftAd", {140, 140}, {-290, 160});
    auto* leftAd = side.AddComponent<LeftAd>();
    GameObject& content = Child(side, "Content", {140, 140}, {0, 0});
    engine::Image& image = Slot(content, "Image", {120, 120}, {0, 0});
    OnTap(image.gameObject(), *leftAd, [leftAd] { leftAd->OnButtonPlayGameTadped(); });
    leftAd->leftAd = engine::Handle<GameObject>(&content);
    leftAd->leftAdImage = engine::Handle<engine::Image>(&image);
    leftAd->objTips = engine::Handle<GameObject>(&Badge(image.gameObject(), {52, 52}));
    content.SetActive(false);

    GameObject& more = Child(level, "MoreGamesItem", {120, 120}, {-290, 10});
    engine::Button& button = TextButton(more, "Button", "blue", "More", {120, 80}, {0, 0});
    auto* item = more.AddComponent<MoreGamesItem>();
    button.onClick.AddListener(*item, [item] { item->OnButtonTaped(); });
    GameObject& badge = Icon(more, "CountBadge", "play/badge/red", {40, 40}, {50, 40}, Color::Hex(0xE5484D));
    item->textCount =
        engine::Handle<engine::Text>(&LabelAt(badge, "Count", "0", 24, {0, 0}, {40, 40}, Color::White()));
}
