/*
 * Builds the piggy's panels, its flying coin and three widgets in code, and hands each component
 * the handles it later draws through. RegisterPiggyPrefabs puts four builders under names, from
 * which they are made on request, while the widget builders are called directly with a parent. The
 * named objects are returned inactive, the widgets are left as built. The components check their
 * handles before use, so an object left out here would simply not be drawn.
 */
#include "rewards/piggy/piggy_prefabs.h"

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/art/palette.h"
#include "foundation/data/data_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "localisation/multi_language.h"
#include "rewards/piggy/panel_piggy_bank.h"
#include "rewards/piggy/panel_piggy_bank_bonus.h"
#include "rewards/piggy/piggy_bank_content.h"
#include "rewards/piggy/piggy_bank_icon.h"
#include "rewards/piggy/piggy_figure.h"
#include "rewards/piggy/piggy_item.h"
#include "rewards/piggy/ui_piggy_bank.h"
#include "rewards/popup/reward_panel_parts.h"

namespace {

using namespace reward_parts;
using engine::Color;
using engine::GameObject;

constexpr int kBuyText = 163;
constexpr int kCollectText = 47;

// The string is fetched when a builder runs, so a caption set only here keeps the language of that
// moment.
std::string Txt(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

// The piggy's price as the gift settings give it ("2.99" in the shipped file).
std::string PriceText() {
    // A price of "2.99" becomes "$2.99"; with an empty price the button shows text 163 instead of
    // a lone dollar sign.
    const std::string& price = DataManager::FixedData().piggyBankData.price;
    return price.empty() ? Txt(kBuyText) : "$" + price;
}

// Picture and motion share one object, because PiggyFigure moves the transform it sits on.
PiggyFigure& Figure(GameObject& parent, engine::Vec2 size, engine::Vec2 at) {
    GameObject& piggy = Icon(parent, "Piggy", "results/piggy", size, at, Color::Hex(0xF59AB5));
    return *piggy.AddComponent<PiggyFigure>();
}

// Without a parent nothing is built and the caller gets null. The texts made with an empty string
// are only places to write in; the panel receives handles to them.
GameObject* BuildUIPiggyBank(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const engine::Vec2 size{600, 720};
    const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIPiggyBank", size, false);
    auto* panel = AddUIPanel<UIPiggyBank>(frame);
    GameObject& body = *frame.body;

    // The ribbon hangs on the panel's height: 720 / 2 - 10 puts it at 350, so a change of size
    // moves it along.
    GameObject& ribbon = Child(body, "Ribbon", {480, 100}, {0, size.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(ribbon, "Title", Txt(155), 42, {0, 8}, {420, 70}, Color::White(), palette::kRedRim);

    panel->textBold = engine::Handle<engine::Text>(
        &LabelAt(body, "TextBold", "", 40, {0, 220}, {520, 60}, palette::kGoldDeep, Color::White()));
    panel->skeletonGraphicPiggy = engine::Handle<PiggyFigure>(&Figure(body, {240, 228}, {0, 60}));
    GameObject& countBar = Child(body, "Count", {300, 70}, {0, -90});
    Picture(countBar, "ui/progress/frame", palette::kPanelShade);
    Icon(countBar, "Coin", "icon/coin", {60, 60}, {-110, 0}, palette::kGold);
    panel->textDes = engine::Handle<engine::Text>(
        &LabelAt(countBar, "TextDes", "", 26, {-20, 0}, {110, 50}, Color::White(), palette::kInk));
    panel->textGemsCount = engine::Handle<engine::Text>(
        &LabelAt(countBar, "TextGemsCount", "0", 38, {80, 0}, {120, 56}, palette::kGold, palette::kInk));
    panel->textInfo = engine::Handle<engine::Text>(
        &LabelAt(body, "TextInfo", "", 28, {0, -180}, {520, 100}, palette::kInk));

    engine::Button& collect = TextButton(body, "ButtonCollect", "green", PriceText(), {280, 100}, {0, -290});
    // The lambda captures the panel as a raw pointer, so it must not run once the panel is gone;
    // the panel is named as the listener's first argument as well.
    collect.onClick.AddListener(*panel, [panel] { panel->OnButtonCollectTaped(); });
    panel->buttonCollect = engine::Handle<engine::Button>(&collect);
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->OnCloseButtonTaped(); });

    // Switched off last, when all parts and handles are in place; nothing is seen until the object
    // is activated.
    frame.root->SetActive(false);
    return frame.root;
}

GameObject* BuildPanelPiggyBank(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const engine::Vec2 size{600, 700};
    const PanelFrame frame = BuildPanelFrame(*parent, "PiggyBank", size);
    // The component sits on the root, so switching its own object off in OnPause hides the whole
    // panel and not just a part of it.
    auto* panel = frame.root->AddComponent<PanelPiggyBank>();
    GameObject& body = *frame.body;

    GameObject& ribbon = Child(body, "Ribbon", {480, 100}, {0, size.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    GameObject& title = Child(ribbon, "TittleText", {420, 70}, {0, 8});
    Label(title, Txt(155), 42, Color::White(), palette::kRedRim);
    panel->tittleText = engine::Handle<GameObject>(&title);
    // This caption lies exactly over TittleText. ShowCount switches one on and the other off, so a
    // new caption in this spot needs the same treatment.
    GameObject& full = Child(ribbon, "FullText", {420, 70}, {0, 8});
    Label(full, Txt(3), 42, Color::White(), palette::kRedRim);
    panel->fullText = engine::Handle<GameObject>(&full);

    GameObject& piggy = Icon(body, "Icon", "results/piggy", {240, 228}, {0, 120}, Color::Hex(0xF59AB5));
    panel->icon = engine::Handle<GameObject>(&piggy);
    // The full piggy covers the same spot as the normal one, and ShowCount keeps just one of the
    // pair active.
    GameObject& piggyFull =
        Icon(body, "IconFull", "results/piggy/full", {240, 228}, {0, 120}, palette::kGold);
    panel->iconFull = engine::Handle<GameObject>(&piggyFull);
    panel->goldCountText = engine::Handle<engine::Text>(
        &LabelAt(body, "GoldCount", "0", 44, {0, -40}, {300, 60}, palette::kGold, palette::kInk));
    // Each row holds the bold line and the smaller line of one state. The row number is the index
    // OnEnter works out, so a ready piggy, index 1, shows texts 158 and 159; reordering the rows
    // would show the wrong state.
    const int texts[3][2] = {{156, 157}, {158, 159}, {160, 161}};
    for (std::size_t i = 0; i < 3; ++i) {
        // The three groups lie on top of each other and are all built active; OnEnter leaves one
        // of them on.
        GameObject& group = Child(body, "TextGo" + std::to_string(i), {540, 150}, {0, -140});
        LabelAt(group, "Bold", Txt(texts[i][0]), 34, {0, 40}, {520, 50}, palette::kGoldDeep);
        LabelAt(group, "Info", Txt(texts[i][1]), 26, {0, -25}, {520, 80}, palette::kInk);
        panel->TextGo[i] = engine::Handle<GameObject>(&group);
    }
    // The price is written once, while the panel is built; ShowCount changes only the button's
    // scale and whether it can be pressed.
    engine::Button& collect = TextButton(body, "ButtonCollect", "green", PriceText(), {280, 100}, {0, -280});
    collect.onClick.AddListener(*panel, [panel] { panel->Buy(); });
    panel->collectButton = engine::Handle<engine::Button>(&collect);
    CloseButton(body, size).onClick.AddListener(*panel, [panel] { panel->Exit(); });

    frame.root->SetActive(false);
    return frame.root;
}

// Needs no handles, as the panel draws nothing that changes: the amount appears in the popup that
// GetBonus opens.
GameObject* BuildPanelPiggyBankBonus(engine::Scene& /*scene*/, GameObject* parent) {
    if (parent == nullptr) return nullptr;
    const engine::Vec2 size{560, 560};
    const PanelFrame frame = BuildPanelFrame(*parent, "PiggyBankBonus", size);
    auto* panel = frame.root->AddComponent<PanelPiggyBankBonus>();
    GameObject& body = *frame.body;
    GameObject& ribbon = Child(body, "Ribbon", {460, 100}, {0, size.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(ribbon, "Title", Txt(155), 42, {0, 8}, {400, 70}, Color::White(), palette::kRedRim);
    Icon(body, "Icon", "results/piggy/full", {220, 209}, {0, 60}, palette::kGold);
    engine::Button& collect =
        TextButton(body, "ButtonCollect", "green", Txt(kCollectText), {280, 100}, {0, -170});
    // This is the one button wired here, with no close button beside it, so leaving by way of this
    // builder's controls means collecting.
    collect.onClick.AddListener(*panel, [panel] { panel->GetBonus(); });
    frame.root->SetActive(false);
    return frame.root;
}

// Unlike the panel builders, this one accepts a null parent and then makes the coin directly in
// the scene. The coin comes back inactive, so TryAddCoinsToPiggy can set its place and scale
// before it is seen.
GameObject* BuildRotateCoin(engine::Scene& scene, GameObject* parent) {
    GameObject* coin =
        parent ? engine::CreateUiObject(*parent, "RotateCoin") : scene.CreateObject("RotateCoin");
    engine::RectTransform::Of(*coin).SetSizeDelta({56, 56});
    Picture(*coin, "icon/coin", palette::kGold);
    coin->SetActive(false);
    return coin;
}

}  // namespace

// Names already registered are kept, so a second call changes nothing and a builder registered
// earlier under the same name wins. It has to run before anything asks for these names, such as
// TryAddCoinsToPiggy for "RotateCoin".
void RegisterPiggyPrefabs() {
    if (!engine::Prefabs::Has("UIPiggyBank")) engine::Prefabs::Register("UIPiggyBank", BuildUIPiggyBank);
    if (!engine::Prefabs::Has("PiggyBank")) engine::Prefabs::Register("PiggyBank", BuildPanelPiggyBank);
    if (!engine::Prefabs::Has("PiggyBankBonus"))
        engine::Prefabs::Register("PiggyBankBonus", BuildPanelPiggyBankBonus);
    if (!engine::Prefabs::Has("RotateCoin")) engine::Prefabs::Register("RotateCoin", BuildRotateCoin);
}

// The caller still has to fill transformGoldStarts and transformGoldEnds, which are not set here.
// Until then a star's coins are added without a flight and an error is logged.
PiggyBankContent& BuildPiggyBankContent(GameObject& parent, float y) {
    GameObject& root = Child(parent, "PiggyBankContent", {420, 160}, {0, y});
    auto* content = root.AddComponent<PiggyBankContent>();
    // Piggy and Other are children of equal size in one place. Refresh switches between them while
    // the root with the component stays active.
    GameObject& piggy = Child(root, "Piggy", {420, 160}, {});
    content->objPiggy = engine::Handle<GameObject>(&piggy);
    content->sgPiggy = engine::Handle<PiggyFigure>(&Figure(piggy, {150, 142}, {-110, 0}));
    // Text 96 is the caption for a piggy that is not full; Refresh writes it again or replaces it
    // with text 3.
    content->textDescription = engine::Handle<engine::Text>(
        &LabelAt(piggy, "Description", Txt(96), 28, {80, 30}, {200, 40}, palette::kInk));
    content->textCount = engine::Handle<engine::Text>(
        &LabelAt(piggy, "Count", "0", 40, {80, -20}, {200, 56}, palette::kGold, palette::kInk));
    // The button belongs to Piggy and not to the root, so it disappears with the piggy while Other
    // is shown. Its image is fully clear and its transition is off, so a press changes nothing on
    // screen.
    auto* button = piggy.AddComponent<engine::Button>();
    button->transition = engine::Transition::None;
    piggy.AddComponent<engine::Image>()->SetColor(Color::Clear());
    button->onClick.AddListener(*content, [content] { content->OnButtonPiggyTaped(); });
    GameObject& other = Child(root, "Other", {420, 160}, {});
    Icon(other, "GoldCard", "icon/gold_card", {110, 110}, {0, 0}, palette::kGold);
    content->objOther = engine::Handle<GameObject>(&other);
    return *content;
}

PiggyItem& BuildPiggyItem(GameObject& parent) {
    GameObject& root = Child(parent, "PiggyItem", {150, 170}, {});
    auto* item = root.AddComponent<PiggyItem>();
    // Refresh hides this child for NotReady. Were the component's own object hidden instead,
    // OnDisable would drop the connection and no later change could bring the widget back.
    GameObject& content = Child(root, "Content", {150, 170}, {});
    item->objContent = engine::Handle<GameObject>(&content);
    GameObject& normal = Icon(content, "Normal", "results/piggy", {124, 118}, {0, 14}, Color::Hex(0xF59AB5));
    item->objNormal = engine::Handle<GameObject>(&normal);
    // The motion is added to the normal picture alone; the full one made next stands still in the
    // same place.
    item->sgPiggy = engine::Handle<PiggyFigure>(normal.AddComponent<PiggyFigure>());
    GameObject& full = Icon(content, "Full", "results/piggy/full", {124, 118}, {0, 14}, palette::kGold);
    item->objFull = engine::Handle<GameObject>(&full);
    // The saved coins on a caption plate, like the other icons beside the map.
    GameObject& plate = Child(content, "Plate", {150, 40}, {0, -56});
    Picture(plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    Icon(plate, "Coin", "icon/coin", {34, 34}, {-48, 0}, palette::kGold);
    item->textCount = engine::Handle<engine::Text>(
        &LabelAt(content, "Count", "0", 26, {12, -56}, {100, 36}, palette::kPanelRimDark));
    auto* button = root.AddComponent<engine::Button>();
    button->transition = engine::Transition::None;
    root.AddComponent<engine::Image>()->SetColor(Color::Clear());
    button->onClick.AddListener(*item, [item] { item->OnButtonPiggyTaped(); });
    return *item;
}

// Everything visible, the button included, hangs under Slot, which Refresh switches on and off. A
// hidden icon therefore takes no taps, while the component on the root goes on listening.
PiggyBankIcon& BuildPiggyBankIcon(GameObject& parent) {
    GameObject& root = Child(parent, "PiggyBankIcon", {150, 170}, {});
    auto* icon = root.AddComponent<PiggyBankIcon>();
    GameObject& slot = Child(root, "Slot", {150, 170}, {});
    icon->slot = engine::Handle<GameObject>(&slot);
    Icon(slot, "Piggy", "results/piggy", {124, 118}, {0, 14}, palette::kGold);
    // The coin and the collect badge share one corner, and Refresh shows the coin until the piggy
    // is full and the badge from then on.
    GameObject& gold = Icon(slot, "Gold", "icon/coin", {52, 52}, {48, 50}, palette::kGold);
    icon->gold = engine::Handle<GameObject>(&gold);
    GameObject& collect = Icon(slot, "Collect", "level/badge", {52, 52}, {48, 50}, palette::kRed);
    icon->collect = engine::Handle<GameObject>(&collect);
    GameObject& plate = Child(slot, "Plate", {150, 40}, {0, -56});
    Picture(plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    // The count is a child of the slot, so it swells together with the picture and the plate when
    // the full piggy pulses.
    icon->countText = engine::Handle<engine::Text>(
        &LabelAt(slot, "Count", "0", 26, {0, -56}, {140, 36}, palette::kPanelRimDark));
    auto* button = slot.AddComponent<engine::Button>();
    button->transition = engine::Transition::None;
    slot.AddComponent<engine::Image>()->SetColor(Color::Clear());
    button->onClick.AddListener(*icon, [icon] { icon->Enter(); });
    return *icon;
}
