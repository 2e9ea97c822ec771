/*
 * Assembles object trees for the two counters and the level scene's backdrop. Small helpers create
 * an anchored UI child, put a picture on it and attach the component that drives it, whose fields
 * are filled in right after it is added. Both counters share one body and differ in icon, corner
 * and the component that receives the number's text. In the backdrop, the order of creation is
 * also the order of siblings, so later pieces lie over earlier ones; the bee stands apart and is
 * placed by sorting order instead.
 */
#include "foundation/widgets/widget_prefabs.h"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ambient/drifts.h"
#include "foundation/ambient/fades.h"
#include "foundation/ambient/frame_loops.h"
#include "foundation/ambient/skeleton_loops.h"
#include "foundation/ambient/turns.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/counters/card_gold.h"
#include "foundation/counters/gold.h"
#include "foundation/widgets/ambient_skeletons.h"
#include "foundation/widgets/widget_art.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

constexpr float kBeeScale = 1.6f;
// Above the level group's canvases (orders 0 to 5), below the title overlay.
constexpr int kBeeOrder = 8;

GameObject& UiChild(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, std::move(name), anchor, position, size);
}

engine::Image& Picture(GameObject& object, engine::SpritePtr sprite) {
    return engine::AddImage(object, std::move(sprite));
}

// Adds a picture at an offset from the parent's centre, at its design size: pictures are painted
// at twice that size, so a spark of 96 x 96 pixels gets an element of 48 x 48. The size is read
// before the sprite is moved into the image.
engine::Image& Sprite(GameObject& parent, std::string name, const char* art, Vec2 position) {
    engine::SpritePtr sprite = WidgetArt::Get(art);
    GameObject& object = UiChild(parent, std::move(name), {0.5f, 0.5f}, position, sprite->PixelSize() / 2);
    return Picture(object, std::move(sprite));
}

// A counter: a dark bar with an icon at its left end and the number in it.
engine::Text& CounterBody(GameObject& root, const char* icon) {
    // The bar's left end is at 10 - 95 = -85, exactly where the icon is centred.
    GameObject& bar = UiChild(root, "Bar", {0.5f, 0.5f}, {10, 0}, {190, 56});
    // Slicing keeps the round ends in shape although the 200 x 60 picture is shown at 190 x 56.
    Picture(bar, WidgetArt::Get("widget/counter/bar")).SetType(engine::ImageType::Sliced);
    GameObject& iconObject = UiChild(root, "Icon", {0.5f, 0.5f}, {-85, 0}, {72, 72});
    Picture(iconObject, ArtLibrary::Get(icon));
    GameObject& number = UiChild(root, "Text", {0.5f, 0.5f}, {14, 2}, {120, 56});
    auto* text = number.AddComponent<engine::Text>();
    text->SetFont("Title");
    text->SetFontSize(36);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    // A number wider than its 120-unit box runs past the sides instead of wrapping to a second
    // line.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetOutline(true, palette::kInk, 2);
    text->raycastTarget = false;
    return *text;
}

// The flag picks the motion and the structure with it: CloudAni sits on the holder itself, while
// ColudAni needs a child of its own, so that the holder can stay put and mark the place.
void Cloud(GameObject& parent, const char* name, Vec2 position, float scale, bool floatsToAnchor) {
    GameObject& holder = UiChild(parent, name, {0.5f, 0.5f}, position, {220, 110});
    holder.transform().SetLocalScale({scale, scale, 1});
    if (!floatsToAnchor) {
        Picture(holder, WidgetArt::Get("widget/cloud")).SetAlpha(0.92f);
        holder.AddComponent<CloudAni>();
        return;
    }
    // ColudAni glides between where its element stands and (0, 20) of its anchor: it stands at the
    // anchor's point of a holder placed where the cloud belongs.
    GameObject& drifting = UiChild(holder, "Float", {0.5f, 0.5f}, {0, 0}, {220, 110});
    // The child moves in the holder's scaled space, so at a scale of 0.55 a rise of 20 shows as 11
    // units.
    Picture(drifting, WidgetArt::Get("widget/cloud")).SetAlpha(0.92f);
    drifting.AddComponent<ColudAni>();
}

// The angle is just the starting tilt; Rotate is added on top, with the same circle time for each
// leaf.
void Leaf(GameObject& parent, Vec2 position, float speed, float angle) {
    engine::Image& leaf = Sprite(parent, "Leaf", "widget/leaf", position);
    leaf.transform().SetLocalEulerAngles({0, 0, angle});
    leaf.gameObject().AddComponent<LeafAni>()->speed = speed;
    auto* spin = leaf.gameObject().AddComponent<Rotate>();
    spin->oneCircleTime = 6;
}

// Mind the order of the arguments: y comes before x.
void Car(GameObject& parent, const char* art, float y, float x, float speed, bool isRight) {
    engine::Image& car = Sprite(parent, "Car", art, {x, y});
    // The picture faces right, so a car going left is flipped. The same flag goes to CarAni below,
    // which keeps the facing and the driving direction in step.
    if (!isRight) car.transform().SetLocalScale({-1, 1, 1});
    auto* drive = car.gameObject().AddComponent<CarAni>();
    drive->speed = speed;
    drive->isRight = isRight;
}

void Spark(GameObject& parent, Vec2 position, float scale, bool spot) {
    engine::Image& spark = Sprite(parent, "Spark", "widget/spark", position);
    spark.transform().SetLocalScale({scale, scale, 1});
    if (spot)
        spark.gameObject().AddComponent<SpotAni>();
    else
        spark.gameObject().AddComponent<SparkAni>();
}

void Sun(GameObject& scenery) {
    GameObject& sun = UiChild(scenery, "Sun", {0.5f, 0.5f}, {230, 400}, {220, 220});
    Picture(sun, WidgetArt::Get("widget/sun"));
    sun.AddComponent<Rotate>()->oneCircleTime = 40;
    // The shine is a child of the sun and so turns along with it, while the trail below hangs on
    // the scenery and does not.
    engine::Image& shine = Sprite(sun, "Shine", "widget/spark", {0, 0});
    // Replaces the 48 x 48 that Sprite took from the picture, so that the twinkle spreads over the
    // sun's disc.
    RectTransform::Of(shine.gameObject()).SetSizeDelta({200, 200});
    shine.SetAlpha(0.8f);
    shine.gameObject().AddComponent<SunAni>();
    engine::Image& trail = Sprite(scenery, "Trail", "widget/spark", {150, 400});
    trail.transform().SetLocalScale({0.6f, 0.6f, 1});
    // The four nodes lie 80 units above, right of, below and left of the sun's centre at (230,
    // 400). The trail is created on the last of them, (150, 400).
    trail.gameObject().AddComponent<TasktrialAni>()->node = {
        {230, 480, 0}, {310, 400, 0}, {230, 320, 0}, {150, 400, 0}};
    trail.gameObject().GetComponent<TasktrialAni>()->time = 6;
}

void BushWithEyes(GameObject& scenery) {
    engine::Image& bush = Sprite(scenery, "Bush", "widget/bush", {250, -350});
    for (float x : {-14.0f, 16.0f}) {
        // Eyes are placed from the bush's centre and follow it when it is moved: they show at
        // (236, -344) and (266, -344) of the scenery.
        engine::Image& eye = Sprite(bush.gameObject(), "Eye", "widget/eye", {x, 6});
        auto* blink = eye.gameObject().AddComponent<EyeAni>();
        blink->aniTime = 0.15f;
        blink->interval = 2.5f;
    }
}

void Cow(GameObject& scenery) {
    GameObject& cow = UiChild(scenery, "Cow", {0.5f, 0.5f}, {-250, -400}, {160, 120});
    // With the pivot in the middle of the lower edge, the cow's position is where it stands, not
    // its centre.
    RectTransform::Of(cow).SetPivot({0.5f, 0});
    auto* skeleton = cow.AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(CowSkeleton());
    skeleton->raycastTarget = false;
    cow.AddComponent<MainCowAni>()->sg = skeleton;
}

// The bee drawn as a world skeleton on the screens' own layer, just above the level group's canvases and
// below the title overlay and every panel. It comes and goes over the meadow; a twinkle flickers beside it.
void Bee(GameObject& scenery) {
    GameObject& holder = UiChild(scenery, "Bee", {0.5f, 0.5f}, {-150, -135}, {80, 80});
    // The scale on the holder reaches the skeleton and the twinkle alike, so the twinkle's own 0.5
    // comes out as 0.8.
    holder.transform().SetLocalScale({kBeeScale, kBeeScale, 1});
    GameObject* body = holder.CreateChild("Skeleton");
    auto* skeleton = body->AddComponent<engine::SkeletonRenderer>();
    skeleton->SetSkeletonData(BeeSkeleton());
    skeleton->SetSortingLayerName("Default");
    skeleton->SetSortingOrder(kBeeOrder);
    holder.AddComponent<MainBeeAni>()->sg = skeleton;

    // Being a child of the skeleton's object, the twinkle keeps its place beside the bee wherever
    // that object goes.
    GameObject* twinkle = body->CreateChild("Twinkle");
    twinkle->transform().SetLocalPosition({0.24f, 0.16f, 0});
    twinkle->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* sprite = twinkle->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName("Default");
    sprite->SetSortingOrder(kBeeOrder);
    auto* frames = twinkle->AddComponent<SpriteAni>();
    frames->sprite = {WidgetArt::Get("widget/spark"), ArtLibrary::Get("ui/star/filled")};
    frames->time = 0.25f;
    // Shows the first frame at once, without waiting for SpriteAni to set one. The frame list must
    // be filled before this, since front() needs an element.
    sprite->sprite = frames->sprite.front();
}

}  // namespace

GameObject& BuildCoinCounter(GameObject& parent) {
    GameObject& root = UiChild(parent, "Gold", {0, 1}, {150, -60}, {240, 72});
    engine::Text& number = CounterBody(root, "icon/coin");
    auto* gold = root.AddComponent<Gold>();
    gold->goldText = &number;
    GameObject& plus = UiChild(root, "AddButton", {0.5f, 0.5f}, {100, 0}, {56, 56});
    plus.AddComponent<engine::Image>()->SetSprite(WidgetArt::Get("widget/counter/plus"));
    auto* button = plus.AddComponent<engine::Button>();
    // The listener holds a plain pointer to Gold. Gold sits on the root above the button, so both
    // belong to the same tree.
    button->onClick.AddListener(*gold, [gold] { gold->ButtonAdd(); });
    return root;
}

GameObject& BuildGoldCardCounter(GameObject& parent) {
    GameObject& root = UiChild(parent, "CardGold", {1, 1}, {-150, -60}, {240, 72});
    engine::Text& number = CounterBody(root, "icon/gold_card");
    // CardGold only gets the text to write to; unlike the coin counter, this one has no button.
    root.AddComponent<CardGold>()->cardText = &number;
    return root;
}

// Positions below are measured from the centre of the level group, which the scenery fills.
// Sibling index 1 relies on "Background" being the group's first child; without a background the
// scenery itself goes first.
GameObject& BuildLevelSceneScenery(GameObject& levelGroup) {
    GameObject* scenery = engine::CreateUiObject(levelGroup, "Scenery");
    RectTransform::Of(*scenery).FillParent();
    // Just above the background, under everything else the level group shows.
    scenery->SetSiblingIndex(levelGroup.FindChild("Background") ? 1 : 0);

    Sun(*scenery);
    Cloud(*scenery, "Cloud", {-210, 430}, 1, false);
    Cloud(*scenery, "Cloud", {90, 300}, 0.7f, false);
    Cloud(*scenery, "Cloud", {-60, 470}, 0.55f, true);

    // Leaves and road each get a centred holder of the full 720 x 1280 canvas, so coordinates
    // inside them mean the same as in the scenery.
    GameObject& leaves = UiChild(*scenery, "Leaves", {0.5f, 0.5f}, {0, 0}, {720, 1280});
    Leaf(leaves, {-300, 560}, 70, 20);
    Leaf(leaves, {-120, 380}, 55, -30);
    Leaf(leaves, {40, 620}, 85, 60);

    Spark(*scenery, {-190, 230}, 0.8f, false);
    Spark(*scenery, {185, 200}, 0.6f, true);
    Spark(*scenery, {20, 300}, 0.5f, true);

    BushWithEyes(*scenery);
    Cow(*scenery);
    Bee(*scenery);

    GameObject& road = UiChild(*scenery, "Road", {0.5f, 0.5f}, {0, 0}, {720, 1280});
    // At y -600 the 80-unit-high car just touches the canvas's lower edge at -640.
    Car(road, "widget/car/red", -600, -120, 200, true);
    Car(road, "widget/car/blue", -585, 260, 150, false);
    return *scenery;
}
