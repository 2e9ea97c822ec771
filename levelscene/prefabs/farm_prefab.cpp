/*
 * Builds the farm and flower screens as object trees: two pages beside the map, their map icons,
 * three panels and the small pieces created later by name. RegisterFarmPrefabs stores builder
 * functions under string keys, and components receive only those keys, so both sides must use the
 * same strings. Builders first make the objects and then hand pointers to them to the component
 * that runs them, often in lists indexed by animal type. BuildFarmAndFlowerPages needs a level
 * that already has its tab bar, and gives that bar the animator that slides the pages and switches
 * them on and off.
 */
#include "levelscene/prefabs/farm_prefab.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_prefabs.h"
#include "levelscene/farm/animal.h"
#include "levelscene/farm/animal_gold_ani.h"
#include "levelscene/farm/capacity.h"
#include "levelscene/farm/farm_item.h"
#include "levelscene/farm/farm_tip.h"
#include "levelscene/farm/feed_button.h"
#include "levelscene/farm/feed_controller.h"
#include "levelscene/farm/feed_icon.h"
#include "levelscene/farm/gold_farm.h"
#include "levelscene/farm/panel_animal.h"
#include "levelscene/flowers/flowers.h"
#include "levelscene/prefabs/ui_parts.h"
#include "levelscene/tab/map_bottom_items.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

// Passed to Text() for the animal tab, the ribbons of both farm panels and the farm's map icon, so
// a new value changes four captions at once.
constexpr int kFarmText = 15;
constexpr int kFlowersText = 16;
constexpr int kFeedText = 41;
constexpr int kCollectText = 47;

// The kinds in type order, with the animation each stands still in.
struct Kind {
    // Completes the skeleton path in Figure: "cow" loads anim/farm_cow.
    const char* species;
    // Stored in full because the names follow no single pattern: dog_stand has an underscore,
    // sheepStand has none, and cowsStand also differs from its species, cow.
    const char* idle;
};
// The position in this table is the animal type. It has to agree with the cases in AddAnimalOfKind
// and with the numbered farm/food art; swapping two rows here alone would give one kind's figure
// to another kind's component.
constexpr std::array<Kind, farm::kTypeCount> kKinds{{{"chicken", "chicken_stand"},
                                                     {"alpaca", "alpaca_stand"},
                                                     {"cow", "cowsStand"},
                                                     {"dog", "dog_stand"},
                                                     {"horse", "horse_stand"},
                                                     {"panda", "panda_stand"},
                                                     {"sheep", "sheepStand"}}};

// Serves both as the registered key and as the name each animal keeps in animalGold, so the two
// cannot drift apart.
constexpr const char* kCoinPrefab = "FarmCoin";
constexpr const char* kShelfPrefab = "FlowerShelf";
// The pages lie a screen's width apart: the flowers left of the map, the farm right of it.
constexpr float kPageWidth = 720;
// All six moves take this time, so flower_to_farm, which crosses 1440 units, runs twice as fast as
// map_to_farm, which crosses 720.
constexpr float kSlideSeconds = 0.35f;

// Makes the key for a kind; type 3 gives FarmAnimal3. Registration and the farm page's
// animalTemplates both go through here, which keeps them matching.
std::string AnimalPrefab(int type) {
    return "FarmAnimal" + std::to_string(type);
}

// A skeleton figure of the kind standing on the rect's bottom centre.
engine::SkeletonGraphic* Figure(GameObject& parent, std::string name, int type, Vec2 size, Vec2 at,
                                float scale) {
    // The type must lie within 0 to kTypeCount - 1, because the kKinds lookups below are
    // unchecked. Type 2 loads anim/farm_cow and loops cowsStand.
    GameObject* object = Child(parent, std::move(name), size, at);
    engine::RectTransform::Of(*object).SetPivot({0.5f, 0});
    auto* figure = object->AddComponent<engine::SkeletonGraphic>();
    // Lets taps pass through the figure to what lies behind it, such as an animal's transparent
    // hit image or a menu entry.
    figure->raycastTarget = false;
    figure->scale = scale;
    // Set before the skeleton data, so that the lookup is in place when the skeleton arrives.
    figure->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    figure->SetSkeletonData(engine::SkeletonData::Load(std::string("anim/farm_") +
                                                       kKinds[static_cast<std::size_t>(type)].species));
    // Has to follow SetSkeletonData, since the animation is found by its name in that data.
    figure->animation().SetAnimation(0, kKinds[static_cast<std::size_t>(type)].idle, true);
    return figure;
}

// Picks the component class by type and returns it as the common base, so that BuildAnimal can
// fill the shared fields without knowing the kind. Type 0, the chicken, is a plain Animal through
// the default; a kind added to kKinds without a case here would end up there too.
Animal* AddAnimalOfKind(GameObject& object, int type) {
    switch (type) {
        case 1:
            return object.AddComponent<Animal_Alpaca>();
        case 2:
            return object.AddComponent<Animal_cow>();
        case 3:
            return object.AddComponent<Animal_Dog>();
        case 4:
            return object.AddComponent<Animal_Horse>();
        case 5:
            return object.AddComponent<Animal_Panda>();
        case 6:
            return object.AddComponent<Animal_sheep>();
        default:
            return object.AddComponent<Animal>();
    }
}

GameObject* Bubble(GameObject& root, const char* name, const std::string& art) {
    GameObject* bubble = Child(root, name, {64, 64}, {0, 150});
    Art(*bubble, "farm/bubble");
    Art(*Child(*bubble, "Icon", {40, 40}, {0, 4}), art);
    // With -1 the tween loops without end, and Yoyo plays every second leg backwards, so the
    // bubble bobs at 0.6 seconds a leg. It starts here, before BuildAnimal hides the bubble.
    engine::DoLocalMoveY(bubble->transform(), 158, 0.6f).SetLoops(-1, engine::LoopType::Yoyo);
    return bubble;
}

// Builds one farm animal of the given type and wires its parts into the Animal component; without
// a parent it builds nothing and returns null. The type chooses the component class, the skeleton
// and the food pictures, so those three stay in step.
GameObject* BuildAnimal(engine::Scene& scene, GameObject* parent, int type) {
    if (!parent) return nullptr;
    GameObject* root = engine::CreateUiObject(*parent, AnimalPrefab(type) + "_obj");
    (void)scene;
    auto& rect = engine::RectTransform::Of(*root);
    rect.SetSizeDelta({120, 120});
    // With the pivot on the bottom edge, the root's position is the spot where the animal stands,
    // and the body rises above it.
    rect.SetPivot({0.5f, 0});
    auto* layer = root->AddComponent<engine::Canvas>();
    // A canvas of its own lets each animal be sorted apart from its siblings. The order is left
    // unset here and the canvas is handed to the component below.
    layer->overrideSorting = true;
    layer->SetSortingLayerName("Default");
    // The tap on the animal opens its panel.
    auto* hit = root->AddComponent<engine::Image>();
    // Alpha 0 keeps the image unseen while it still takes taps over the whole 120 by 120 root.
    hit->SetColor(engine::Color(1, 1, 1, 0));
    Animal* animal = AddAnimalOfKind(*root, type);
    auto* button = root->AddComponent<engine::Button>();
    button->onClick.AddListener(*animal, [animal] { animal->EnterPanel(); });
    animal->canvas = layer;
    animal->animalGold = kCoinPrefab;

    GameObject* bowl = Child(*root, "FeedGo", {64, 32}, {-56, 8});
    Art(*bowl, "farm/bowl");
    Art(*Child(*bowl, "Food", {34, 34}, {0, 12}), "farm/food/" + std::to_string(type));
    bowl->SetActive(false);
    animal->feedGo = bowl;
    // The -60 is half the root's height of 120. Offsets count from the parent's centre and the
    // figure's pivot is at its feet, so the feet meet the root's bottom edge.
    animal->skeleton = Figure(*root, "Skeleton", type, {120, 120}, {0, -60}, 1);

    animal->hungryTip = Bubble(*root, "HungryTip", "farm/food/" + std::to_string(type));
    animal->collectTip = Bubble(*root, "CollectTip", "icon/coin");
    GameObject* slider = Child(*root, "HungerSlider", {80, 18}, {0, 140});
    Art(*slider, "farm/hunger/frame");
    GameObject* fill = Fill(*slider, "Fill");
    engine::Image* fillImage = Art(*fill, "farm/hunger/fill");
    // The fill method only has effect on a Filled image; the bar is then shortened through its
    // fill amount instead of being resized.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    animal->hungerSlider = slider;
    animal->slider = fillImage;
    GameObject* countdown = Child(*root, "CountDown", {140, 30}, {0, 166});
    animal->textCountDown = Label(*countdown, "", 22, palette::kPanelRimDark);
    // The bubbles and the hunger bar start hidden. The countdown stays active but has an empty
    // text, so it shows nothing either.
    for (GameObject* tip : {animal->hungryTip.Get(), animal->collectTip.Get(), slider})
        tip->SetActive(false);
    return root;
}

GameObject* BuildCoin(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    GameObject* root = engine::CreateUiObject(*parent, "FarmCoin");
    engine::RectTransform::Of(*root).SetSizeDelta({60, 60});
    auto* layer = root->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->SetSortingLayerName("Default");
    // Lifts a coin over the canvases of the same sorting layer that have an order below 500.
    layer->SetSortingOrder(500);
    auto* coin = root->AddComponent<AnimalGoldAni>();
    GameObject* gold = Child(*root, "Gold", {56, 56}, {0, 0});
    Art(*gold, "icon/coin");
    coin->goldImage = gold;
    coin->value = Label(*Child(*root, "Value", {100, 40}, {0, 30}), "", 32, palette::kGoldDeep);
    // The same literal is given to GoldFarm and registered in RegisterFarmPrefabs, so a rename has
    // to touch all of them.
    coin->addEffect = "FarmCoinBurst";
    return root;
}

GameObject* BuildCoinBurst(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    GameObject* root = engine::CreateUiObject(*parent, "FarmCoinBurst");
    engine::RectTransform::Of(*root).SetSizeDelta({90, 90});
    Art(*root, "level/stop/glow", palette::kGoldLight.WithAlpha(0.8f));
    // The starting size for the tween on the next line: the glow grows from 0.4 to 1.4 of its size
    // in 0.4 seconds. Setting it after the tween is created could change where the growth starts.
    root->transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::DoScale(root->transform(), 1.4f, 0.4f);
    return root;
}

// --- The farm page ------------------------------------------------------------------------------------

GameObject* CounterPlate(GameObject& page, const char* name, Vec2 at) {
    GameObject* plate = Child(page, name, {230, 64}, at);
    // SetColor runs after Art and so decides the final tint, a dark brown at 55 percent opacity
    // that lets the page show through.
    Art(*plate, "ui/progress/frame", palette::kPanelRimDark)
        ->SetColor(engine::Color(0.2f, 0.12f, 0.05f, 0.55f));
    return plate;
}

void BuildGoldFarm(GameObject& page) {
    GameObject* plate = CounterPlate(page, "GoldFarm", {-190, 420});
    auto* counter = plate->AddComponent<GoldFarm>();
    GameObject* icon = Child(*plate, "Icon", {70, 70}, {-105, 0});
    Art(*icon, "icon/coin");
    counter->icon = icon;
    counter->goldText = Label(*Child(*plate, "Count", {130, 56}, {0, 0}), "0", 34, palette::kPanelRimDark);
    counter->goldEffect = "FarmCoinBurst";
    // The lambda keeps a raw pointer to the counter. That holds because the counter sits on the
    // plate, which is the parent of this button.
    ArtButton(*plate, "AddButton", "farm/plus", {56, 56}, {110, 0}, [counter] { counter->ButtonAdd(); });
}

void BuildCapacity(GameObject& page) {
    GameObject* plate = CounterPlate(page, "Capacity", {190, 420});
    auto* capacity = plate->AddComponent<Capacity>();
    // A chicken, type 0, stands in for all animals. As its pivot is at the feet, -34 sets a figure
    // 70 high from -34 to 36, about centred on the plate.
    Figure(*plate, "Icon", 0, {70, 70}, {-105, -34}, 0.7f);
    capacity->capacityText =
        Label(*Child(*plate, "Count", {130, 56}, {0, 0}), "1/1", 34, palette::kPanelRimDark);
    ArtButton(*plate, "AddButton", "farm/plus", {56, 56}, {110, 0}, [capacity] { capacity->Add(); });
}

// Makes one look of a tab, stretched over it. Each tab gets both looks, and FeedController holds
// them so that it can show one and hide the other.
GameObject* TabState(GameObject& tab, const char* name, bool on) {
    GameObject* state = Fill(tab, name);
    Art(*state, on ? "ui/button/orange" : "ui/button/grey",
        on ? palette::kOrangeBottom : palette::kGreyBottom);
    return state;
}

void BuildMenuTabs(GameObject& menu, FeedController& farm) {
    // The tabs sit at y 110, half the menu's height of 220, so they straddle its top edge.
    engine::Button* animals =
        ArtButton(menu, "AnimalTab", "ui/pixel", {220, 70}, {-120, 110}, [&farm] { farm.AnimalButton(); });
    // The button's own image is only a transparent tap area; the visible look comes from the two
    // states filled in below.
    animals->gameObject().GetComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    engine::Button* food =
        ArtButton(menu, "FoodTab", "ui/pixel", {220, 70}, {120, 110}, [&farm] { farm.FoodButton(); });
    food->gameObject().GetComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    // 0 and 3 show while the animal menu is up, 1 and 2 while the food menu is.
    farm.button[0] = TabState(animals->gameObject(), "On", true);
    farm.button[2] = TabState(animals->gameObject(), "Off", false);
    farm.button[1] = TabState(food->gameObject(), "On", true);
    farm.button[3] = TabState(food->gameObject(), "Off", false);
    // The captions are added after the states, so they are drawn over whichever state is showing.
    LabelChild(animals->gameObject(), Text(kFarmText), 36, palette::kPanelRimDark);
    LabelChild(food->gameObject(), Text(kFeedText), 36, palette::kPanelRimDark);
    GameObject* feedTip = Child(food->gameObject(), "FeedTip", {40, 40}, {100, 30});
    Art(*feedTip, "level/badge", palette::kRed);
    LabelChild(*feedTip, "!", 28, palette::kRedRim);
    farm.objFeedTip = feedTip;
    feedTip->SetActive(false);
}

// Centres a row of seven entries: 0 lands at -288, 3 at 0 and 6 at 288. Entries are 92 wide, which
// leaves a gap of 4 and a row 668 wide in the 700 of the slot. An eighth kind would need a new
// offset and step.
float EntryX(int j) {
    return (static_cast<float>(j) - 3) * 96;
}

// Fills the controller's lists in type order, so that index j in animalPrice, animalOpen and
// animalLock belongs to type j. Adding or skipping an element for one type would shift those after
// it.
void BuildAnimalEntries(GameObject& menu, FeedController& farm) {
    GameObject* slot = Child(menu, "AnimalMenu", {700, 140}, {0, -10});
    farm.menuSlot[0] = slot;
    // Here farm:: still means the namespace although the parameter is also called farm, because a
    // lookup before :: passes over variables.
    for (int j = 0; j < farm::kTypeCount; ++j) {
        engine::Button* entry = ArtButton(*slot, "Animal" + std::to_string(j), "farm/entry", {92, 132},
                                          {EntryX(j), 0}, [&farm, j] { farm.ShowAnimalPanel(j); });
        GameObject& root = entry->gameObject();
        engine::SkeletonGraphic* figure = Figure(root, "Figure", j, {80, 80}, {0, -30}, 0.62f);
        GameObject* open = Child(root, "Open", {88, 34}, {0, -46});
        engine::Image* card = Art(*Child(*open, "Card", {28, 28}, {-26, 0}), "icon/gold_card");
        farm.animalPrice.emplace_back(
            Label(*Child(*open, "Price", {60, 34}, {12, 0}), "", 26, palette::kPanelRimDark));
        farm.animalOpen.emplace_back(open);
        GameObject* lock = Child(root, "Lock", {48, 48}, {0, -40});
        Art(*lock, "level/lock", palette::kGreyBottom);
        farm.animalLock.emplace_back(lock);
        // This list takes three elements for each type, in the order entry, figure, card. Type j
        // therefore starts at 3 * j: the cow, type 2, has 6, 7 and 8.
        farm.imageAnimalItems.emplace_back(root.GetComponent<engine::Image>());
        farm.imageAnimalItems.emplace_back(figure);
        farm.imageAnimalItems.emplace_back(card);
    }
}

// Lays out the food menu on the same spot and grid as the animal menu, with each list again
// indexed by type. A tap buys the food straight away instead of opening a panel.
void BuildFoodEntries(GameObject& menu, FeedController& farm) {
    GameObject* slot = Child(menu, "FoodMenu", {700, 140}, {0, -10});
    farm.menuSlot[1] = slot;
    for (int i = 0; i < farm::kTypeCount; ++i) {
        engine::Button* entry = ArtButton(*slot, "Food" + std::to_string(i), "farm/entry", {92, 132},
                                          {EntryX(i), 0}, [&farm, i] { farm.BuyFood(i); });
        GameObject& root = entry->gameObject();
        farm.foodImage.emplace_back(&root);
        farm.foodCaseImage.emplace_back(root.GetComponent<engine::Image>());
        farm.foodOpen.emplace_back(
            Art(*Child(root, "Picture", {76, 76}, {0, 10}), "farm/food/" + std::to_string(i)));
        GameObject* lock = Child(root, "Lock", {48, 48}, {0, -40});
        Art(*lock, "level/lock", palette::kGreyBottom);
        farm.foodLock.emplace_back(lock);
        // The entry carries its own type number for the guide, besides the copy captured by the
        // tap above.
        auto* guideButton = root.AddComponent<FeedButton>();
        guideButton->foodType = i;
        GameObject* guide = Child(root, "Guide", {56, 56}, {26, 40});
        Art(*guide, "level/hand", palette::kCream);
        engine::DoScale(guide->transform(), 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        guideButton->sgGuide = guide;
    }
    // Both menus share one place, so just one may show; the animal menu is the one left active at
    // the start.
    slot->SetActive(false);
}

// Builds the button that calls Collect, with a pulsing hand as a hint. The hand is a child of the
// button, so it cannot show while the button is hidden, whatever its own state.
void BuildCollect(GameObject& page, FeedController& farm) {
    engine::Button* collect =
        ArtButton(page, "CollectButton", "ui/button/green", {250, 92}, {0, 300}, [&farm] { farm.Collect(); });
    Art(*Child(collect->gameObject(), "Coin", {52, 52}, {-80, 4}), "icon/coin");
    engine::Text* label = Label(*Child(collect->gameObject(), "Label", {170, 70}, {26, 4}),
                                Text(kCollectText), 38, palette::kGreenRim);
    (void)label;
    farm.collectButton = &collect->gameObject();
    GameObject* hand = Child(collect->gameObject(), "CollectTip", {64, 64}, {110, -30});
    Art(*hand, "level/hand", palette::kCream);
    engine::DoScale(hand->transform(), 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    farm.objCollectTip = hand;
    collect->gameObject().SetActive(false);
}

// --- Panels -------------------------------------------------------------------------------------------

constexpr Vec2 kAnimalBody{600, 660};

// Builds a gold card price button and hands its empty price label back through text, so the
// caller's panel can fill it in later. The sell flag adds one more small picture; the rim colour
// goes to the label.
engine::Button* PriceButton(GameObject& body, const char* name, const char* art, engine::Color rim, Vec2 at,
                            std::function<void()> onPress, engine::Handle<engine::Text>& text, bool sell) {
    engine::Button* button = ArtButton(body, name, art, {220, 96}, at, std::move(onPress));
    Art(*Child(button->gameObject(), "Card", {46, 46}, {-56, 6}), "icon/gold_card");
    text = Label(*Child(button->gameObject(), "Price", {120, 70}, {28, 6}), "", 40, rim);
    if (sell) Art(*Child(button->gameObject(), "Arrow", {36, 36}, {-88, 30}), "farm/plus");
    return button;
}

// Builds one panel that serves all the kinds. The component goes on the frame's root and the
// visible parts on its body; numbers and prices start empty or as placeholders such as "x0".
GameObject* BuildPanelAnimal(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "Animal", kAnimalBody);
    auto* panel = frame.root->AddComponent<PanelAnimal>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kAnimalBody, Text(kFarmText));
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
              {kAnimalBody.x / 2 - 30, kAnimalBody.y / 2 - 30}, [panel] { panel->Exit(); });
    Art(*Child(*frame.body, "Stage", {420, 260}, {0, 90}), "level/shelf", palette::kPanelShade);
    // The figures share one spot on the stage and enter objAnimals in type order, so index t is
    // the figure of type t.
    for (int t = 0; t < farm::kTypeCount; ++t) {
        engine::SkeletonGraphic* figure =
            Figure(*frame.body, "Animal" + std::to_string(t), t, {240, 220}, {0, -10}, 1.5f);
        panel->objAnimals.emplace_back(&figure->gameObject());
    }
    panel->animalCountText =
        Label(*Child(*frame.body, "Count", {200, 60}, {170, 190}), "x0", 44, palette::kPanelRimDark);
    GameObject* producing = Child(*frame.body, "Producing", {300, 64}, {0, -90});
    Art(*Child(*producing, "Coin", {52, 52}, {-110, 0}), "icon/coin");
    panel->producingText =
        Label(*Child(*producing, "Text", {220, 64}, {30, 0}), "", 40, palette::kPanelRimDark);
    // Buy and sell mirror each other at x -130 and 130. Their height is counted from the body's
    // bottom edge: -660 / 2 + 100 gives -230, so it follows if the body is resized.
    PriceButton(
        *frame.body, "BuyButton", "ui/button/green", palette::kGreenRim, {-130, -kAnimalBody.y / 2 + 100},
        [panel] { panel->Buy(); }, panel->buyPrice, false);
    PriceButton(
        *frame.body, "SellButton", "ui/button/orange", palette::kOrangeRim, {130, -kAnimalBody.y / 2 + 100},
        [panel] { panel->Sell(); }, panel->sellPrice, true);
    return frame.root;
}

constexpr Vec2 kExpandBody{600, 560};

// Builds the panel for enlarging the farm: two plates with an arrow between them and a priced
// button that calls Expand.
GameObject* BuildPanelExpand(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "ExpandFarm", kExpandBody);
    auto* panel = frame.root->AddComponent<PanelFarmCapacity>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    Ribbon(*frame.body, kExpandBody, Text(kFarmText));
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
              {kExpandBody.x / 2 - 30, kExpandBody.y / 2 - 30}, [panel] { panel->Exit(); });
    // Places the stars at x -40 and 40, evenly about the middle.
    for (int k = 0; k < 2; ++k) {
        GameObject* star = Child(*frame.body, "Star" + std::to_string(k), {70, 70},
                                 {-40.0f + 80.0f * static_cast<float>(k), 150});
        Art(*star, "ui/star/filled");
        panel->star.emplace_back(star);
    }
    // Index 0 is the left, pale plate and index 1 the right, golden one, with the arrow pointing
    // between them; capacityText keeps that order.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -150.0f : 150.0f;
        GameObject* plate = Child(*frame.body, "Capacity" + std::to_string(i), {180, 150}, {x, 10});
        Art(*plate, "level/tile", i == 0 ? palette::kCreamShade : palette::kGoldLight);
        Figure(*plate, "Barn", 0, {80, 80}, {0, -20}, 0.6f);
        panel->capacityText.emplace_back(
            Label(*Child(*plate, "Text", {160, 60}, {0, -45}), "", 44, palette::kPanelRimDark));
    }
    Art(*Child(*frame.body, "Arrow", {70, 70}, {0, 10}), "farm/arrow", palette::kGreenBottom);
    engine::Button* expand = ArtButton(*frame.body, "ExpandButton", "ui/button/green", {260, 100},
                                       {0, -kExpandBody.y / 2 + 100}, [panel] { panel->Expand(); });
    Art(*Child(expand->gameObject(), "Coin", {48, 48}, {-80, 6}), "icon/coin");
    panel->priceText =
        Label(*Child(expand->gameObject(), "Price", {170, 70}, {24, 6}), "", 42, palette::kGreenRim);
    return frame.root;
}

// --- Flowers ------------------------------------------------------------------------------------------

GameObject* BuildFlower(engine::Scene&, GameObject* parent, int kind) {
    // One skeleton serves all the flower kinds; only the pictures for the bloom and the bud
    // differ.
    if (!parent) return nullptr;
    GameObject* root = engine::CreateUiObject(*parent, flowers::FlowerPrefab(kind) + "_obj");
    auto& rect = engine::RectTransform::Of(*root);
    rect.SetSizeDelta({120, 160});
    rect.SetPivot({0.5f, 0});
    auto* figure = root->AddComponent<engine::SkeletonGraphic>();
    figure->raycastTarget = false;
    figure->scale = 1.1f;
    // Turns a shared sprite name into the kind's own: for kind 2, flower/bloom becomes
    // flower/bloom/2. The lookup holds a copy of this string, since it is used after this function
    // has returned.
    const std::string suffix = "/" + std::to_string(kind);
    figure->spriteLookup = [suffix](std::string_view sprite) {
        if (sprite == "flower/bloom" || sprite == "flower/bud")
            return ArtLibrary::Get(std::string(sprite) + suffix);
        return ArtLibrary::Get(sprite);
    };
    figure->SetSkeletonData(engine::SkeletonData::Load("anim/flower"));
    figure->animation().SetAnimation(0, "1_", true);
    return root;
}

// Builds one shelf of the collection, with a row of pots and an empty place above each. The shelf
// gets the prefab names of all the kinds and not flowers, so a flower is created only when a place
// needs one.
GameObject* BuildShelf(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    GameObject* root = engine::CreateUiObject(*parent, "FlowerShelf");
    auto& rect = engine::RectTransform::Of(*root);
    rect.SetSizeDelta({600, PanelFlower::kShelfHeight});
    auto* shelf = root->AddComponent<UIFlowerSlot>();
    for (int k = 0; k < flowers::kKinds; ++k)
        shelf->flowerTemplates[static_cast<std::size_t>(k)] = flowers::FlowerPrefab(k);
    Art(*Child(*root, "Board", {620, 70}, {0, -150}), "flower/shelf");
    for (int i = 0; i < UIFlowerSlot::kPlaces; ++i) {
        // The offset 1.5 centres a row of four: place 0 lies at -217.5 and place 3 at 217.5.
        // Another number of places needs another offset.
        const float x = (static_cast<float>(i) - 1.5f) * 145;
        Art(*Child(*root, "Pot" + std::to_string(i), {110, 80}, {x, -100}), "flower/pot");
        // The pot reaches from -140 to -60, so a flower standing at -70 has its foot 10 below the
        // rim. The place is made after its pot and is drawn over it.
        GameObject* place = Child(*root, "Place" + std::to_string(i), {120, 160}, {x, -70});
        engine::RectTransform::Of(*place).SetPivot({0.5f, 0});
        shelf->flowerSlot[static_cast<std::size_t>(i)] = place;
    }
    GameObject* top = Child(*root, "TopWood", {640, 80}, {0, 170});
    Art(*top, "flower/topwood");
    shelf->topWood = top;
    return root;
}

// The collection: a scrolled bookcase whose shelf 0 stands at the bottom and whose top board roofs the
// last shelf.
PanelFlower* BuildFlowerCase(GameObject& holder, GameObject& carrier, Vec2 size, Vec2 at) {
    // The view goes under holder while the component goes on carrier. The panel passes its body
    // and its root for these; the flower page passes itself for both.
    auto* collection = carrier.AddComponent<PanelFlower>();
    GameObject* view = Child(holder, "Scroll", size, at);
    view->AddComponent<engine::RectMask2D>();
    auto* hit = view->AddComponent<engine::Image>();
    // Unseen, but it catches drags that start in the gaps between shelves; without it only
    // visible, tappable parts could begin a scroll.
    hit->SetColor(engine::Color(1, 1, 1, 0));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = engine::CreateUiObject(*view, "Content");
    auto& rect = engine::RectTransform::Of(*content);
    // Anchors and pivot on the bottom edge make the content grow upwards when its height changes,
    // so the lowest shelf stays where it is.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({size.x, 1600});
    scroll->SetContent(&rect);
    // Despite the field's name this is the content's rectangle, not the ScrollRect component;
    // flowerSlot is the same object.
    collection->scrollRect = &rect;
    collection->flowerSlot = content;
    collection->shelfTemplate = kShelfPrefab;
    return collection;
}

constexpr Vec2 kFlowersBody{660, 1040};

// Shows the same collection as the flower page, but in a panel with a ribbon and a close button.
GameObject* BuildPanelFlowers(engine::Scene&, GameObject* parent) {
    if (!parent) return nullptr;
    const PanelFrame frame = BuildPanelFrame(*parent, "UIFlowers", kFlowersBody);
    // The flower page uses PanelFlower without a PanelBase; here the root carries both.
    frame.root->AddComponent<PanelBase>();
    Art(*frame.body, "ui/panel", palette::kPanel);
    // In a body 1040 high the view runs from -490 to 390, which leaves 130 at the top for the
    // ribbon and close button and 30 at the bottom. Both are built after it and lie over it.
    PanelFlower* collection = BuildFlowerCase(*frame.body, *frame.root, {600, 880}, {0, -50});
    Ribbon(*frame.body, kFlowersBody, Text(kFlowersText));
    ArtButton(*frame.body, "ButtonClose", "ui/button/close", {84, 84},
              {kFlowersBody.x / 2 - 30, kFlowersBody.y / 2 - 30}, [collection] { collection->Exit(); });
    return frame.root;
}

// --- The page slide -----------------------------------------------------------------------------------

std::shared_ptr<const engine::AnimationClip> Slide(const char* name, float from, float to, bool flowersFrom,
                                                   bool flowersTo, bool farmFrom, bool farmTo) {
    using engine::AnimatedProperty;
    // Equal ends mean a resting state: each track then gets a single key at time 0 and nothing
    // moves.
    const float end = from == to ? 0.0f : kSlideSeconds;
    auto step = [end](bool a, bool b) {
        // A page that comes shows from the start; one that goes stays until the slide ends.
        std::vector<engine::Keyframe> keys{{0, (a || b) ? 1.0f : 0.0f}};
        // For farm_to_map the farm page gets 1 at 0 and 0 at 0.35 seconds. The stepped
        // interpolation below holds the 1 until the last key, so the page is not switched off
        // while still in view.
        if (end > 0) keys.push_back({end, b ? 1.0f : 0.0f});
        return keys;
    };
    std::vector<engine::Keyframe> slide{{0, from}};
    if (end > 0) slide.push_back({end, to});
    // The empty path is the animated object itself, and the other two are its children. They must
    // match the names given to Page, or the tracks find nothing to switch.
    return engine::AnimationClip::Builder(name)
        .Track("", AnimatedProperty::PositionX, slide)
        .Track("FlowerPage", AnimatedProperty::Active, step(flowersFrom, flowersTo),
               engine::KeyInterpolation::Stepped)
        .Track("FarmPage", AnimatedProperty::Active, step(farmFrom, farmTo),
               engine::KeyInterpolation::Stepped)
        .Build();
}

// Builds the states that move the pages as one strip. Each trigger works from any state, and its
// clip begins at its own start value, so the caller must choose the one that starts at the current
// page: flower_to_farm fired on the map would first jump to 720.
std::shared_ptr<const engine::AnimatorController> PageSlide() {
    // These are positions of the strip, so their signs are opposite to those of the pages: the
    // farm page lies at 720, and moving the strip to -720 brings it to 0.
    constexpr float map = 0, flowers = kPageWidth, farm = -kPageWidth;
    engine::AnimatorController::Builder builder;
    // The start state: the strip at 0 with both pages switched off.
    builder.State("map", Slide("map", map, map, false, false, false, false));
    struct Move {
        const char* name;
        float from, to;
        bool flowersFrom, flowersTo, farmFrom, farmTo;
    };
    constexpr std::array<Move, 6> kMoves{{{"map_to_flower", map, flowers, false, true, false, false},
                                          {"map_to_farm", map, farm, false, false, false, true},
                                          {"flower_to_map", flowers, map, true, false, false, false},
                                          {"farm_to_map", farm, map, false, false, true, false},
                                          {"flower_to_farm", flowers, farm, true, false, false, true},
                                          {"farm_to_flower", farm, flowers, false, true, true, false}}};
    for (const Move& m : kMoves) {
        builder.Trigger(m.name);
        // State, trigger and clip share one name. A finished slide has no transition of its own
        // and stays the current state until the next trigger.
        builder.State(m.name, Slide(m.name, m.from, m.to, m.flowersFrom, m.flowersTo, m.farmFrom, m.farmTo));
        engine::TransitionDesc t;
        t.to = m.name;
        t.conditions = {engine::Condition::Trigger(m.name)};
        builder.AnyStateTransition(t);
    }
    builder.DefaultState("map");
    return builder.Build("level scene pages");
}

// Makes a page of full size at its place in the strip, with a backdrop stretched over it. The
// backdrop is its first child, so what the caller adds is drawn on top.
GameObject* Page(GameObject& pages, const char* name, float x, const char* backdrop) {
    GameObject* page = engine::CreateUiObject(pages, name);
    auto& rect = engine::RectTransform::Of(*page);
    rect.SetSizeDelta({kPageWidth, 1280});
    rect.SetAnchoredPosition({x, 0});
    engine::Image* bg = Art(*Fill(*page, "Background"), backdrop);
    bg->raycastTarget = true;  // the page takes the taps meant for the map under it
    return page;
}

void BuildMapIcons(GameObject& level, MapBottomItems& tabs) {
    // The farm's icon down the map's left side under the side offers, the flowers' at the lower right.
    GameObject* farmHolder = Child(level, "FarmIcon", {130, 150}, {-282, -130});
    auto* icon = farmHolder->AddComponent<FeedIcon>();
    auto* item = farmHolder->AddComponent<FarmItem>();
    // One tap informs both components on the holder, FarmItem first and then FeedIcon.
    engine::Button* farmButton =
        ArtButton(*farmHolder, "FarmButton", "level/icon/farm", {118, 118}, {0, 10}, [icon, item] {
            item->OnButtonFarmTaped();
            icon->EnterFeedScene();
        });
    icon->button = farmButton;
    icon->slot = &farmButton->gameObject();
    // Acts as if the farm tab had been tapped, but only if a farm button exists that can be
    // pressed. The return stops at the first such button, so the tab's handler runs at most once,
    // and with none nothing happens. The tab bar is held by reference and must outlive the icon.
    icon->onEnter = [&tabs] {
        for (const auto& b : tabs.buttonFarms)
            if (b && b->interactable()) return tabs.OnButtonFarmTaped();
    };
    GameObject* plate = Child(farmButton->gameObject(), "Caption", {150, 40}, {0, -66});
    Art(*plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    LabelChild(*plate, Text(kFarmText), 24, palette::kPanelRimDark);
    // The countdown to the soonest collection, under the caption.
    item->textCountDown = Label(*Child(farmButton->gameObject(), "CountDown", {150, 34}, {0, -102}), "", 24,
                                palette::kPanelRimDark);
    GameObject* glow = Child(farmButton->gameObject(), "Mask", {150, 150}, {0, 0});
    Art(*glow, "level/stop/glow", palette::kGoldLight.WithAlpha(0.5f));
    // Made after the caption and countdown, the glow would cover them; as first sibling it lies
    // behind the button's other children.
    glow->SetAsFirstSibling();
    glow->SetActive(false);
    icon->mask = glow;
    GameObject* badge = Child(farmButton->gameObject(), "Icon", {44, 44}, {44, 44});
    Art(*badge, "level/badge", palette::kRed);
    LabelChild(*badge, "!", 28, palette::kRedRim);
    badge->SetActive(false);
    icon->icon = badge;
    GameObject* tip = Child(farmButton->gameObject(), "Tip", {44, 44}, {-44, 44});
    Art(*tip, "icon/coin");
    tip->SetActive(false);
    item->sgTip = tip;
    GameObject* guide = Child(*farmHolder, "Guide", {64, 64}, {50, -20});
    Art(*guide, "level/hand", palette::kCream);
    guide->SetActive(false);
    item->sgGuide = guide;
    item->textCountDown->gameObject().SetActive(false);

    GameObject* flowerHolder = Child(level, "FlowerIcon", {130, 150}, {282, -300});
    auto* flowerIcon = flowerHolder->AddComponent<IconFlower>();
    engine::Button* flowerButton = ArtButton(*flowerHolder, "FlowerButton", "level/icon/flower", {118, 118},
                                             {0, 10}, [flowerIcon] { flowerIcon->EnterFlowerPanel(); });
    GameObject* flowerPlate = Child(flowerButton->gameObject(), "Caption", {150, 40}, {0, -66});
    Art(*flowerPlate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    LabelChild(*flowerPlate, Text(kFlowersText), 24, palette::kPanelRimDark);
    GameObject* more = Child(flowerButton->gameObject(), "Slot", {44, 44}, {44, 44});
    Art(*more, "level/badge", palette::kRed);
    // Here slot is the badge, while the slot of FeedIcon above is the button's whole object.
    flowerIcon->slot = more;
    more->SetActive(false);
}

}  // namespace

// Only stores builders and creates no objects. It has to run before anything asks for one of these
// names, including those kept in animalTemplates, flowerTemplates and shelfTemplate. The lambdas
// copy the loop number, as each builder runs after its loop has ended.
void RegisterFarmPrefabs() {
    for (int type = 0; type < farm::kTypeCount; ++type)
        engine::Prefabs::Register(AnimalPrefab(type), [type](engine::Scene& scene, GameObject* parent) {
            return BuildAnimal(scene, parent, type);
        });
    engine::Prefabs::Register(kCoinPrefab, BuildCoin);
    engine::Prefabs::Register("FarmCoinBurst", BuildCoinBurst);
    engine::Prefabs::Register("Animal", BuildPanelAnimal);
    engine::Prefabs::Register("ExpandFarm", BuildPanelExpand);
    for (int kind = 0; kind < flowers::kKinds; ++kind)
        engine::Prefabs::Register(
            flowers::FlowerPrefab(kind),
            [kind](engine::Scene& scene, GameObject* parent) { return BuildFlower(scene, parent, kind); });
    engine::Prefabs::Register(kShelfPrefab, BuildShelf);
    engine::Prefabs::Register("UIFlowers", BuildPanelFlowers);
}

// Puts together the farm page, hidden, around one FeedController that the builders below fill with
// their parts.
GameObject* BuildFarmPage(GameObject& parent) {
    GameObject* page = Page(parent, "FarmPage", kPageWidth, "bg/farm");
    // The controller is created the first time the page shows.
    page->SetActive(false);
    auto* farm = page->AddComponent<FeedController>();
    for (int type = 0; type < farm::kTypeCount; ++type)
        farm->animalTemplates[static_cast<std::size_t>(type)] = AnimalPrefab(type);
    // The order of these calls is the drawing order: counters first, then the area, the collect
    // button and the menu on top.
    BuildGoldFarm(*page);
    BuildCapacity(*page);
    // The area is drawn a fifth larger than its units, so that the animals have room on the meadow.
    GameObject* area = Child(*page, "Farm", {400, 300}, {0, -255});
    area->transform().SetLocalScale({1.2f, 1.2f, 1});
    BuildCollect(*page, *farm);
    // The menu reaches from -550 to -330, so it covers the lowest part of the area, which is 360
    // high after scaling and ends at -435.
    GameObject* menu = Child(*page, "Menu", {710, 220}, {0, -440});
    Art(*menu, "farm/menu");
    BuildMenuTabs(*menu, *farm);
    BuildAnimalEntries(*menu, *farm);
    BuildFoodEntries(*menu, *farm);
    return page;
}

// Mirrors the farm page on the other side of the map; the page is both the holder of the scroll
// view and the carrier of the collection.
GameObject* BuildFlowerPage(GameObject& parent) {
    GameObject* page = Page(parent, "FlowerPage", -kPageWidth, "bg/flowers");
    page->SetActive(false);
    BuildFlowerCase(*page, *page, {640, 880}, {0, -40});
    return page;
}

// Adds the icons and pages to a finished level scene and connects them to its tab bar.
void BuildFarmAndFlowerPages(GameObject& level) {
    GameObject* bar = level.FindChild("TabBar");
    auto* tabs = bar ? bar->GetComponent<MapBottomItems>() : nullptr;
    // Covers both a missing bar and a bar without the component. Leaving before anything is built
    // means the level gets no icon that would lead nowhere.
    if (!tabs) {
        engine::log::Error("farm: the level scene has no tab bar; the farm and flower pages are not placed");
        return;
    }
    // The map's icons and the pages go under the tab bar, the pages over the icons.
    BuildMapIcons(level, *tabs);
    // New objects start behind the bar in the list, and taking its index pushes the bar one
    // further. With the bar at 5, the farm icon takes 5, the flower icon 6 and the pages 7, and
    // the bar ends at 8, drawn on top. The index must be read afresh each time.
    for (const char* icon : {"FarmIcon", "FlowerIcon"})
        if (GameObject* o = level.FindChild(icon)) o->SetSiblingIndex(bar->siblingIndex());
    GameObject* pages = engine::CreateUiObject(level, "Pages");
    engine::RectTransform::Of(*pages).FillParent();
    pages->SetSiblingIndex(bar->siblingIndex());
    BuildFlowerPage(*pages);
    BuildFarmPage(*pages);
    // Sits on the strip, not on a page, because it has to keep running while both pages are
    // switched off.
    auto* animator = pages->AddComponent<engine::Animator>();
    animator->SetController(PageSlide());
    // The tab bar receives the animator and can fire the triggers named in PageSlide.
    tabs->animator = animator;
    tabs->contentSizeFitter = bar->AddComponent<engine::ContentSizeFitter>();

    // The farm tab's badge: something on the farm waits to be fed or collected.
    if (GameObject* farmTab = bar->FindChild("Farm")) {
        GameObject* badge = Child(*farmTab, "Tip", {36, 36}, {40, 34});
        Art(*badge, "level/badge", palette::kRed);
        LabelChild(*badge, "!", 24, palette::kRedRim);
        badge->SetActive(false);
        // The component goes on the tab and not on the badge, so it stays active while the badge
        // is hidden. A bar without a Farm tab just goes without the badge.
        farmTab->AddComponent<FarmTip>()->objTips = badge;
    }
}
