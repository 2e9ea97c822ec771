/*
 * Builds the booster bar in code and registers the builders for the effects that boosters spawn by
 * name. BuildBoosterBar puts the shared components on the bar first, then adds the slots from left
 * to right; MakeSlot supplies the common frame, button and icon, and the Add functions attach a
 * behaviour and wire its references and click. Price groups, badges and labels are created here,
 * but their visibility and changing texts belong to those behaviours. RegisterBoosterPrefabs has
 * to run before an effect is spawned by its name.
 */
#include "match/boosters/booster_prefabs.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "localisation/multi_language.h"
#include "match/banner/booster_guide.h"
#include "match/boosters/booster_bottom.h"
#include "match/boosters/booster_firework.h"
#include "match/boosters/booster_item_corvane.h"
#include "match/boosters/booster_undo.h"
#include "match/boosters/booster_wand.h"
#include "match/boosters/corvane_boosters.h"
#include "match/score/play_ui.h"

using engine::Color;
using engine::GameObject;
using play_ui::Centred;
using play_ui::Label;
using play_ui::Picture;

namespace {

constexpr float kBarY = -600;
// A step of 86 with slots of 82 leaves a gap of 4 between neighbours.
constexpr float kSlotStep = 86;
constexpr float kSlotSize = 82;
constexpr int kTextFree = 19;
constexpr int kTextPickCard = 187;
// The bar's slots, left to right.
constexpr int kSlotCount = 8;

// Centres the row on the bar: slot 0 lies at (0 - 3.5) * 86 = -301 and slot 7 at +301. With half a
// slot added the row reaches 342, inside the bar's half width of 360. A ninth slot needs
// kSlotCount raised, or the row is off centre.
float SlotX(int slot) {
    return (static_cast<float>(slot) - (kSlotCount - 1) / 2.0f) * kSlotStep;
}

// Carries the pieces MakeSlot created to the Add function that wires them into its behaviour.
struct Slot {
    GameObject* root = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
};

Slot MakeSlot(GameObject& bar, const std::string& name, int slot, const char* icon) {
    GameObject& root = Centred(bar, name, {SlotX(slot), 0}, {kSlotSize, kSlotSize});
    // Slots enter barSlots in creation order, so the Add calls must run from left to right for the
    // list to match the screen. The component has to be on the bar already, or the slot is left
    // out of the list.
    if (auto* boosters = bar.GetComponent<CorvaneBoosters>()) boosters->barSlots.push_back(&root);
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(ArtLibrary::Get("play/slot"));
    auto* button = root.AddComponent<engine::Button>();
    GameObject& iconObject = Centred(root, "Icon", {0, 2}, {58, 58});
    engine::Image& iconImage = Picture(iconObject, icon);
    return {&root, image, button, &iconImage};
}

// A count badge at the slot's top right, with its text.
engine::Text& Badge(GameObject& slot, const std::string& name, const char* art, GameObject** out) {
    // At offset 28 with a half size of 17 the badge reaches 45 from the centre, overhanging the
    // slot's edge at 41 by 4. The caller gets the badge through `out` to show or hide it whole,
    // and the text as the result to update the number.
    GameObject& badge = Centred(slot, name, {28, 28}, {34, 34});
    Picture(badge, art);
    GameObject& text = Centred(badge, "Count", {0, 1}, {34, 30});
    *out = &badge;
    return Label(text, 20, Color::White(), palette::kInk, 2);
}

// The tool number does several jobs: it names the object, selects the icon and is the id that both
// the booster and its guide work with.
void AddBottom(GameObject& bar, int slot, int tool) {
    Slot s = MakeSlot(bar, "BoosterBottom" + std::to_string(tool), slot,
                      ("icon/tool/" + std::to_string(tool)).c_str());
    auto* booster = s.root->AddComponent<BoosterBottom>();
    booster->boosterId = tool;
    booster->button = s.button;
    booster->image = s.image;
    booster->startPos = &s.icon->gameObject().transform();
    booster->textCount = &Badge(*s.root, "Have", "play/badge/green", &booster->objHave);
    GameObject* no = nullptr;
    // The "+" is fixed, so this badge's text is not kept; only the object is, to be switched
    // against the count badge.
    Badge(*s.root, "No", "play/badge/red", &no).SetText("+");
    booster->objNo = no;
    GameObject& unlimited = Centred(*s.root, "Unlimited", {0, -34}, {90, 24});
    Label(unlimited, 18, palette::kGoldLight, palette::kInk, 2)
        .SetText(MultiLanguage::GetLanguageStringById(kTextFree));
    booster->objUnlimited = &unlimited;
    s.button->onClick.AddListener(*booster, [booster] { booster->OnButtonTaped(); });
    // The one-time hint on a tool that has just been unlocked.
    GameObject& guideObject = Centred(*s.root, "Guide", {0, 0}, {kSlotSize, kSlotSize});
    auto* guide = guideObject.AddComponent<BoosterGuide>();
    guide->index = tool;
    // The ring measures 96 against the slot's 82, so it shows 7 units past each edge.
    GameObject& ring = Centred(guideObject, "Content", {0, 0}, {kSlotSize + 14, kSlotSize + 14});
    engine::Image& ringImage = Picture(ring, "play/star_burst");
    ringImage.SetColor(Color(1, 1, 1, 0.8f));
    // One turn takes 6 seconds and repeats forever. Linear easing keeps the speed constant;
    // another ease would make the ring slow down or jump at each repeat.
    engine::DoLocalRotateBy(ring.transform(), {0, 0, 360}, 6).SetEase(engine::Ease::Linear).SetLoops(-1);
    // Placed before the icon and badges among the slot's children, so that the hint lies behind
    // them.
    guideObject.SetAsFirstSibling();
    guide->objContent = &ring;
    auto* guideButton = ring.AddComponent<engine::Button>();
    // The ring has its own button lying over the slot, so its listener runs the guide's handler
    // and then the tool's; without the second call, a tap on the hint would not reach the tool.
    guideButton->onClick.AddListener(*guide, [guide, booster] {
        guide->OnButtonTaped();
        booster->OnButtonTaped();
    });
    ringImage.raycastTarget = true;
}

void AddUndo(GameObject& bar, int slot) {
    Slot s = MakeSlot(bar, "BoosterUndo", slot, "icon/undo");
    auto* undo = s.root->AddComponent<BooosterUndo>();
    undo->button = s.button;
    undo->image = s.image;
    undo->textCount = &Badge(*s.root, "Have", "play/badge/green", &undo->objHave);
    GameObject& price = Centred(*s.root, "No", {0, -34}, {90, 26});
    GameObject& coin = Centred(price, "Coin", {-22, 0}, {24, 24});
    Picture(coin, "icon/coin");
    GameObject& priceText = Centred(price, "Price", {10, 0}, {50, 24});
    // Left without text here because the price climbs during play; BooosterUndo writes it on each
    // refresh.
    undo->textPrice = &Label(priceText, 18, palette::kGoldLight, palette::kInk, 2);
    undo->objNo = &price;
    s.button->onClick.AddListener(*undo, [undo] { undo->OnButtonTaped(); });
}

void AddWand(GameObject& game, GameObject& bar, int slot) {
    Slot s = MakeSlot(bar, "BoosterWand", slot, "icon/tool/1");
    auto* wand = s.root->AddComponent<BoosterWand>();
    // While armed: the slot glows and a line over the table says what to do.
    GameObject& tip = Centred(game, "WandTip", {0, -330}, {620, 60});
    auto* tipCanvas = tip.AddComponent<engine::Canvas>();
    tipCanvas->overrideSorting = true;
    tipCanvas->SetSortingLayerName(play_ui::kPlayLayer);
    Picture(tip, "play/score/plate", true);
    GameObject& tipText = Centred(tip, "Text", {0, 0}, {600, 56});
    engine::Text& text = Label(tipText, 24, Color::White(), palette::kInk, 2);
    text.SetText(MultiLanguage::GetLanguageStringById(kTextPickCard));
    // Wrapping and best fit let longer translations stay within the 600 by 56 box.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetBestFit(true, 16);
    // Both the tip and the glow start hidden, since the wand is not armed when the bar is built.
    tip.SetActive(false);
    GameObject& glow = Centred(*s.root, "Armed", {0, 0}, {kSlotSize + 16, kSlotSize + 16});
    Picture(glow, "play/star_burst");
    glow.SetAsFirstSibling();
    glow.SetActive(false);
    wand->objUseTip = &tip;
    // Gives the bar's controller a handle on the whole wand slot, not just its button.
    if (auto* boosters = bar.GetComponent<CorvaneBoosters>()) boosters->objDeveloperWand = s.root;
    wand->objArmed = &glow;
    s.button->onClick.AddListener(*wand, [wand] { wand->OnButtonBoosterTaped(); });
}

void AddItem(GameObject& bar, int slot, BoosterTypeCV type, const char* icon) {
    Slot s =
        MakeSlot(bar, std::string("BoosterItem") + std::string(BoosterModelCV::KindName(type)), slot, icon);
    // The item's canvas and objHaveCheck are left null: they serve the picked state, which a slot
    // used in play does not have, and the item tests for null before using either.
    auto* item = s.root->AddComponent<BoosterItemCorvane>();
    item->type = type;
    item->isInGameUse = true;
    item->buttonBooster = s.button;
    item->buttonImage = s.image;
    item->booterItemsImage = s.icon;
    item->textHaveCount = &Badge(*s.root, "Have", "play/badge/green", &item->haveBooster);
    // With none owned, the gem price.
    GameObject& price = Centred(*s.root, "No", {0, -34}, {90, 26});
    GameObject& gem = Centred(price, "Gem", {-24, 0}, {26, 26});
    Picture(gem, "icon/gem");
    GameObject& priceText = Centred(price, "Price", {10, 0}, {54, 24});
    // Written once, since the mode's prices are constants: 90 for Wild, 50 for Undo and 290 for
    // Fireworks.
    Label(priceText, 18, Color::Hex(0xE6D4FF), palette::kInk, 2)
        .SetText(std::to_string(BoosterModelCV::Instance().GetPrice(type)));
    item->noBoooster = &price;
    GameObject& unlimited = Centred(*s.root, "Unlimited", {0, -34}, {90, 24});
    // Gets no text here; the item fills in the remaining time while unlimited use runs.
    item->textUnlimitedTime = &Label(unlimited, 16, palette::kGoldLight, palette::kInk, 2);
    item->objUnlimited = &unlimited;
    // The mode's items wear a gem mark, to tell them from the game-wide tools.
    GameObject& mark = Centred(*s.root, "Mark", {-28, 28}, {30, 30});
    Picture(mark, "play/badge/gem");
    s.button->onClick.AddListener(*item, [item] { item->OnButtonBoosterTyped(); });
}

GameObject* BuildRocket(engine::Scene& /*scene*/, GameObject* parent) {
    // The rocket is a UI picture and is laid out within a parent, so without one nothing is built
    // and the caller gets null.
    if (!parent) return nullptr;
    GameObject& rocket = Centred(*parent, "FireworkRocket", {0, 0}, {30, 60});
    Picture(rocket, "play/rocket");
    // Above the cards it flies over.
    auto* canvas = rocket.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    return &rocket;
}

// A world burst of the given art, growing and fading over `seconds`.
GameObject* BuildWorldBurst(engine::Scene& scene, GameObject* parent, const char* name, const char* art,
                            float seconds) {
    GameObject* root = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    // The tweens act on this child, which leaves the root's own scale and rotation free for
    // whoever spawns the burst.
    GameObject* picture = root->CreateChild("Picture");
    picture->transform().SetLocalScale({40, 40, 1});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = ArtLibrary::Get(art);
    sprite->SetSortingLayerName(play_ui::kPlayLayer);
    sprite->SetSortingOrder(2000);
    engine::DoScale(picture->transform(), engine::Vec3{110, 110, 1}, seconds).SetEase(engine::Ease::OutQuad);
    engine::DoLocalRotateBy(picture->transform(), {0, 0, 120}, seconds);
    // The fade waits for 40% of the duration and takes the other 60%, ending together with the
    // growth: for 0.8 s it starts at 0.32 s and lasts 0.48 s.
    engine::Tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
                             0.0f, seconds * 0.6f)
        .SetDelay(seconds * 0.4f)
        .SetTarget(*sprite);
    return root;
}

}  // namespace

void RegisterBoosterPrefabs() {
    // This name and "FireworkBlast" must match the strings in BoosterFirework, which are what
    // UseFireworks is given.
    engine::Prefabs::Register("FireworkRocket", BuildRocket);
    engine::Prefabs::Register("FireworkBlast", [](engine::Scene& scene, GameObject* parent) {
        return BuildWorldBurst(scene, parent, "FireworkBlast", "play/blast", 0.8f);
    });
    engine::Prefabs::Register("MagicWandEffect", [](engine::Scene& scene, GameObject* parent) {
        return BuildWorldBurst(scene, parent, "MagicWandEffect", "play/sparkle", 1.2f);
    });
    engine::Prefabs::Register("ParticleCardTrail", [](engine::Scene& scene, GameObject* parent) {
        return BuildWorldBurst(scene, parent, "ParticleCardTrail", "play/sparkle", 0.8f);
    });
}

void BuildBoosterBar(GameObject& game) {
    GameObject& bar = Centred(game, "BoosterBar", {0, kBarY}, {720, 90});
    // Added before any slot, because MakeSlot and AddWand look this component up on the bar. It
    // receives the same step the slots are laid out with.
    bar.AddComponent<CorvaneBoosters>()->slotStep = kSlotStep;
    bar.AddComponent<BoosterFirework>();
    AddBottom(bar, 0, BoosterBottom::kJoker);
    AddBottom(bar, 1, BoosterBottom::kAddFive);
    AddBottom(bar, 2, BoosterBottom::kFireworks);
    AddUndo(bar, 3);
    AddWand(game, bar, 4);
    AddItem(bar, 5, BoosterTypeCV::Wild, "icon/tool/0");
    AddItem(bar, 6, BoosterTypeCV::Undo, "icon/undo");
    AddItem(bar, 7, BoosterTypeCV::Fireworks, "icon/tool/6");
}
