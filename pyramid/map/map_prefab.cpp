/*
 * Builds the whole level-map screen in code and wires its parts to the UIMap component through
 * handles. Slices, chests and avatar are children of one scrolling content; the top bar, welcome
 * overlay and mask are children of the screen and stay put while the map scrolls. ButtonPlace
 * gives the road's shape for buttons, stones and, through LevelPlace, chests, so changing it moves
 * them all together. Creation order matters, because later siblings are drawn over earlier ones.
 */
#include "pyramid/map/map_prefab.h"

#include <cmath>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/scene/scene_manager.h"
#include "pyramid/map/level_box.h"
#include "pyramid/map/level_button.h"
#include "pyramid/map/map_slice.h"
#include "pyramid/map/star_bonus_meter.h"
#include "pyramid/map/ui_map.h"

namespace pyramid {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// The offset `at` runs from the anchor point on the parent to the object's own pivot; with the
// defaults both are centres.
GameObject& Place(GameObject& parent, std::string name, Vec2 size, Vec2 at, Vec2 anchor = {0.5f, 0.5f},
                  Vec2 pivot = {0.5f, 0.5f}) {
    return engine::CreateAnchoredUiObject(parent, std::move(name), anchor, at, size, pivot);
}

// Pictures ignore taps unless asked, so decoration does not take touches meant for the buttons or
// the scroll view.
engine::Image& Picture(GameObject& object, const std::string& art, bool taps = false) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.takesTaps = taps});
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, int size, Vec2 box, Vec2 at,
                    Color outline) {
    return engine::CreateLabel(parent, std::move(name), {0.5f, 0.5f}, at, box, std::move(text),
                               {.size = size, .outline = outline});
}

// Scenery on a slice, by the slice's bottom centre.
void Scenery(GameObject& slice, const char* art, Vec2 size, Vec2 at) {
    Picture(Place(slice, art, size, at, {0.5f, 0}), art);
}

// Builds the parts only. The number stays empty and the tap has no listener until
// LevelButton::ShowButtonState runs with a level number.
LevelButton& BuildButton(GameObject& slice, int index, Vec2 at) {
    GameObject& root = Place(slice, "LevelButton" + std::to_string(index), {104, 104}, at, {0.5f, 0});
    auto* face = &Picture(root, "pyramid/map/button", true);
    auto* tap = root.AddComponent<engine::Button>();
    tap->SetTargetGraphic(face);
    auto* button = root.AddComponent<LevelButton>();
    button->levelButtonImage = engine::Handle<engine::Image>(face);
    button->button = engine::Handle<engine::Button>(tap);
    button->levelIndexText = engine::Handle<engine::Text>(
        &Label(root, "LevelText", "", 40, {100, 64}, {0, 4}, palette::kPanelRimDark));
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& star = Place(root, "Star" + std::to_string(i), {36, 36}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f});
        Picture(star, "pyramid/map/star");
        button->levelButtonStar[i] = engine::Handle<GameObject>(&star);
        // The marks sit under the button, the middle one lowest.
        button->starPos[i] = {(static_cast<float>(i) - 1) * 34, i == 1 ? -62.0f : -56.0f, 0};
        // Hidden until a redraw has read how many stars were earned.
        star.SetActive(false);
    }
    return *button;
}

// Builds slice i with its scenery, path and buttons, and records it in the map's three arrays
// under the same index.
void BuildSlice(GameObject& content, UIMap& map, int i) {
    const auto k = static_cast<std::size_t>(i);
    // Each slice rests on top of the one before: the homes are -99790, then -99790 + 2100 =
    // -97690, then -97690 + 1829 = -95861.
    const Vec2 home{0, kFirstSliceY + (i > 0 ? kSliceHeight[0] : 0) + (i > 1 ? kSliceHeight[1] : 0)};
    GameObject& slice =
        Place(content, "MapSlice" + std::to_string(i), {720, kSliceHeight[k]}, home, {0.5f, 0}, {0.5f, 0});
    auto& backdrop = Picture(slice, "pyramid/map/sand");
    backdrop.SetColor(Color::White());

    // Each slice its own stretch of desert: dunes, pyramids, palms, an oasis, rocks.
    const float h = kSliceHeight[k];
    // Scenery heights are fractions of the slice's height, measured from its bottom edge.
    Scenery(slice, "pyramid/map/dunes", {720, 160}, {0, h * 0.04f});
    Scenery(slice, "pyramid/map/dunes", {720, 160}, {0, h * 0.52f});
    if (i == 0) {
        Scenery(slice, "pyramid/map/pyramid", {300, 220}, {-200, h * 0.22f});
        Scenery(slice, "pyramid/map/palm", {140, 200}, {250, h * 0.1f});
        Scenery(slice, "pyramid/map/oasis", {240, 110}, {230, h * 0.62f});
        Scenery(slice, "pyramid/map/palm", {120, 170}, {320, h * 0.64f});
        Scenery(slice, "pyramid/map/pyramid", {220, 160}, {250, h * 0.86f});
    } else if (i == 1) {
        Scenery(slice, "pyramid/map/pyramid", {360, 260}, {210, h * 0.15f});
        Scenery(slice, "pyramid/map/rock", {90, 60}, {-280, h * 0.4f});
        Scenery(slice, "pyramid/map/palm", {140, 200}, {-290, h * 0.66f});
        Scenery(slice, "pyramid/map/pyramid", {240, 170}, {-220, h * 0.84f});
    } else {
        Scenery(slice, "pyramid/map/oasis", {260, 120}, {-220, h * 0.12f});
        Scenery(slice, "pyramid/map/palm", {140, 200}, {-300, h * 0.14f});
        Scenery(slice, "pyramid/map/pyramid", {300, 220}, {220, h * 0.42f});
        Scenery(slice, "pyramid/map/rock", {90, 60}, {280, h * 0.72f});
        Scenery(slice, "pyramid/map/pyramid", {200, 150}, {-240, h * 0.8f});
    }

    auto* component = slice.AddComponent<MapSlice>();
    component->startIndex = kSliceStart[k];
    // The path of stones between neighbouring buttons, below the buttons.
    for (int b = 0; b + 1 < kSliceButtons[k]; ++b) {
        const Vec2 from = ButtonPlace(i, b), to = ButtonPlace(i, b + 1);
        for (int d = 1; d <= 3; ++d) {
            const float t = static_cast<float>(d) / 4;
            Picture(Place(slice, "Path", {22, 22}, from + (to - from) * t, {0.5f, 0}), "pyramid/map/path");
        }
    }
    // The buttons come after the stones so that they cover them, and are appended in road order
    // because MapSlice numbers them by their position in this list.
    for (int b = 0; b < kSliceButtons[k]; ++b)
        component->levelButton.emplace_back(&BuildButton(slice, b, ButtonPlace(i, b)));

    map.mapSlice[k] = engine::Handle<MapSlice>(component);
    map.mapSliceRect[k] = engine::Handle<RectTransform>(&RectTransform::Of(slice));
    map.mapSliceOriginalPos[k] = home;
}

// Where level `level` (cycle 0 to 10) stands in the content.
Vec2 LevelPlace(int level) {
    // Level 40 has cycle 0 and slot 39. Slot 39 passes both 20 and 34, the first slots of slices 1
    // and 2, so it is button 39 - 34 = 5 of slice 2. Level 55 has cycle 1 and slot 6, which is
    // button 6 of slice 0, one full map height further up.
    const int cycle = (level - 1) / 48, slot = (level - 1) % 48;
    int slice = 0;
    while (slice < 2 && slot >= kSliceStart[slice + 1] - 1)
        ++slice;
    const Vec2 at = ButtonPlace(slice, slot - (kSliceStart[slice] - 1));
    const float sliceY = kFirstSliceY + (slice > 0 ? kSliceHeight[0] : 0) + (slice > 1 ? kSliceHeight[1] : 0);
    return {at.x, sliceY + static_cast<float>(cycle) * UIMap::totalHieght + at.y};
}

// Makes an animated figure whose sprites are looked up by name in ArtLibrary. Only the chest
// passes `taps`; the glow and the animals let touches through.
engine::SkeletonGraphic& Figure(GameObject& object, const char* skeleton, float scale, bool taps) {
    auto* figure = object.AddComponent<engine::SkeletonGraphic>();
    figure->raycastTarget = taps;
    figure->scale = scale;
    figure->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    figure->SetSkeletonData(engine::SkeletonData::Load(skeleton));
    return *figure;
}

// Places a chest in the content rather than in a slice, because its level is fixed while a slice's
// buttons change level as the map is recycled. Chests must be built in index order, since they are
// appended to map.levelBox.
void BuildChest(GameObject& content, UIMap& map, int index) {
    const int level = kChestLevels[index];
    const Vec2 button = LevelPlace(level);
    // Level with its button, across the road from it.
    const Vec2 at{button.x > 0 ? -250.0f : 250.0f, button.y};
    GameObject& root = Place(content, "LevelBox" + std::to_string(index), {130, 130}, at, {0.5f, 0});
    // The light first: the chest shows its first child only while it looks open.
    engine::SkeletonGraphic& light =
        Figure(Place(root, "Glow", {200, 200}, {0, 6}), "anim/map_chest_glow", 0.5f, false);
    engine::SkeletonGraphic& chest = Figure(
        Place(root, "Chest", {130, 120}, {0, -56}, {0.5f, 0.5f}, {0.5f, 0}), "anim/map_chest", 0.56f, true);
    // The button sits on the chest figure, not on the root, so the glow and the countdown do not
    // react to taps.
    auto* tap = chest.gameObject().AddComponent<engine::Button>();
    tap->SetTargetGraphic(&chest);
    auto* box = root.AddComponent<LevelBox>();
    box->index = index;
    box->levelIndex = level;
    box->ani = engine::Handle<engine::SkeletonGraphic>(&chest);
    box->ani1 = engine::Handle<engine::SkeletonGraphic>(&light);
    GameObject& time = Place(root, "Time", {150, 40}, {0, -72});
    Picture(time, "level/caption").SetType(engine::ImageType::Sliced);
    auto& text = Label(time, "Text", "", 26, {150, 40}, {0, 2}, palette::kPanelRimDark);
    box->timeText = engine::Handle<engine::Text>(&text);
    engine::Handle<LevelBox> handle(box);
    // The listener holds a handle instead of a pointer, so a tap that comes after the box is gone
    // does nothing.
    tap->onClick.AddListener([handle] {
        if (LevelBox* b = handle.Get()) b->ShowBoxPanel();
    });
    map.levelBox.emplace_back(box);
}

// A desert animal of the map (anim/desert_<kind>), its feet at `at` on its slice.
void BuildAnimal(GameObject& slice, const char* kind, const char* animation, Vec2 at, float scale) {
    GameObject& object = Place(slice, std::string("Animal_") + kind, {90, 90}, at, {0.5f, 0}, {0.5f, 0});
    engine::SkeletonGraphic* figure =
        &Figure(object, (std::string("anim/desert_") + kind).c_str(), scale, false);
    auto* ani = object.AddComponent<MapAnimalAni>();
    ani->skeletonGraphic = engine::Handle<engine::SkeletonGraphic>(figure);
    ani->animationName = animation;
}

// Builds a 100 by 100 picture button; the caller adds the listener and may resize it.
engine::Button& RoundButton(GameObject& parent, std::string name, const char* art, Vec2 at, Vec2 anchor) {
    GameObject& object = Place(parent, std::move(name), {100, 100}, at, anchor);
    auto& image = Picture(object, art, true);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&image);
    return *button;
}

}  // namespace

Vec2 ButtonPlace(int slice, int button) {
    const auto k = static_cast<std::size_t>(slice);
    const int count = kSliceButtons[k];
    const float top = kSliceHeight[k] - 130, bottom = 30;
    // Spreads the buttons evenly from 30 to 130 below the top. In slice 0 that is 30 to 1970, a
    // step of 1940 / 19, about 102. The division needs at least two buttons in a slice.
    const float y = bottom + (top - bottom) * static_cast<float>(button) / static_cast<float>(count - 1);
    // A winding road: the phase runs on across the slices so that the road joins up.
    const int level = kSliceStart[k] + button;
    // 100, 200, 100, -100, -200, -100 across: neighbours never stand above each other.
    constexpr float kDegrees = 3.14159265f / 180;
    // The curve repeats every six levels: level 1 is at 90 degrees and x 200, level 4 at 270
    // degrees and x -200. A cycle's 48 levels make eight whole turns, so the road also joins up
    // from one cycle to the next.
    return {200 * std::sin((static_cast<float>(level) * 60 + 30) * kDegrees), y};
}

// Builds the screen under `canvas`, leaves it inactive, adds it to the switcher and returns it.
GameObject& BuildPyramidMap(GameObject& canvas, SceneManager& switcher) {
    GameObject& screen = Place(canvas, "PyramidMap", {0, 0}, {0, 0}, {0.5f, 0.5f});
    RectTransform::Of(screen).FillParent();

    GameObject& view = Place(screen, "MapView", {0, 0}, {0, 0});
    RectTransform::Of(view).FillParent();
    // The view takes the drags; the sand under it is the content's.
    auto& catcher = Picture(view, "ui/pixel", true);
    catcher.SetColor(Color::Hex(0xEFC477));
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // The content is only 200 high while its slices lie far below and above that box, so limits
    // taken from its size would not fit the road.
    scroll->movementType = engine::MovementType::Unrestricted;

    // At creation the first slice's lower edge is 99990 - 99790 = 200 above the bottom of the
    // view.
    GameObject& content = Place(view, "Content", {720, 200}, {0, kContentOrigin}, {0.5f, 0}, {0.5f, 0});
    scroll->SetContent(&RectTransform::Of(content));
    auto* map = view.AddComponent<UIMap>();
    map->scrollRect = engine::Handle<RectTransform>(&RectTransform::Of(content));
    map->scrollView = engine::Handle<engine::ScrollRect>(scroll);
    // The slices must come first: the animals below are attached through the handles that
    // BuildSlice stores.
    for (int i = 0; i < 3; ++i)
        BuildSlice(content, *map, i);
    // The desert's animals, on the slices' edges beside the road.
    if (MapSlice* first = map->mapSlice[0].Get()) {
        // Animals are children of their slice and move with it. Their places are measured from the
        // slice's bottom centre, outside the road, which swings 200 to each side.
        BuildAnimal(first->gameObject(), "camel", "camel_chew", {-280, 400}, 0.8f);
        BuildAnimal(first->gameObject(), "scorpion", "scorpion_sting", {290, 720}, 0.8f);
        BuildAnimal(first->gameObject(), "lizard", "lizard_pushup", {270, 1010}, 0.8f);
    }
    if (MapSlice* second = map->mapSlice[1].Get()) {
        BuildAnimal(second->gameObject(), "fox", "fox_listen", {300, 900}, 0.9f);
        BuildAnimal(second->gameObject(), "scorpion", "scorpion_sting", {-280, 700}, 0.8f);
    }
    if (MapSlice* third = map->mapSlice[2].Get()) {
        BuildAnimal(third->gameObject(), "camel", "camel_chew", {290, 560}, 0.8f);
        BuildAnimal(third->gameObject(), "fox", "fox_listen", {-290, 1100}, 0.9f);
        BuildAnimal(third->gameObject(), "lizard", "lizard_pushup", {-280, 1650}, 0.8f);
    }
    for (int i = 0; i < 12; ++i)
        BuildChest(content, *map, i);

    // The avatar stands on a button: its point on the button's centre, the mascot in its ring.
    GameObject& avatar = Place(content, "Avatar", {110, 140}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f});
    GameObject& light = Place(avatar, "AvatarLight", {220, 220}, {0, 0});
    Picture(light, "level/stop/glow").SetColor(Color(1, 1, 1, 0.55f));
    Picture(Place(avatar, "Pin", {110, 140}, {0, 110}), "pyramid/map/pin");
    Picture(Place(avatar, "Face", {80, 80}, {0, 124}), "level/mascot");
    map->avatar = engine::Handle<RectTransform>(&RectTransform::Of(avatar));
    map->avatarLight = engine::Handle<GameObject>(&light);

    // The top bar: the star-bonus meter and the way home.
    GameObject& meter = Place(screen, "StarBonusMeter", {220, 90}, {130, -70}, {0, 1});
    Picture(meter, "level/caption").SetType(engine::ImageType::Sliced);
    Picture(Place(meter, "Icon", {84, 84}, {-86, 4}), "level/chest/star");
    auto* meterComponent = meter.AddComponent<StarBonusMeter>();
    meterComponent->countText = engine::Handle<engine::Text>(
        &Label(meter, "Count", "0/20", 34, {130, 60}, {30, 2}, palette::kPanelRimDark));
    auto* meterTap = meter.AddComponent<engine::Button>();
    engine::Handle<StarBonusMeter> meterHandle(meterComponent);
    meterTap->onClick.AddListener([meterHandle] {
        if (StarBonusMeter* m = meterHandle.Get()) m->OnTap();
    });
    // The picture was made without taps, so it has to take them now or the meter's button would
    // get none.
    if (auto* meterImage = meter.GetComponent<engine::Image>()) meterImage->raycastTarget = true;
    map->starTarget = engine::Handle<RectTransform>(&RectTransform::Of(meter));

    engine::Button& home = RoundButton(screen, "ButtonHome", "level/icon/home", {-70, -70}, {1, 1});
    engine::Handle<UIMap> mapHandle(map);
    home.onClick.AddListener([mapHandle] {
        if (UIMap* m = mapHandle.Get()) m->BackToMatchMode();
    });

    // The welcome overlay of the first visit, closed by a tap.
    GameObject& welcome = Place(screen, "Welcome", {0, 0}, {0, 0});
    RectTransform::Of(welcome).FillParent();
    Picture(welcome, "ui/pixel", true).SetColor(palette::kMask);
    GameObject& card = Place(welcome, "Card", {560, 300}, {0, 60});
    Picture(card, "ui/panel").SetType(engine::ImageType::Sliced);
    Label(card, "Title", "Welcome to the pyramids!", 40, {520, 80}, {0, 70}, palette::kPanelRimDark);
    Label(card, "Line", "Win a level to walk on to the next.", 28, {520, 60}, {0, 0}, palette::kPanelRim);
    engine::Button& ok = RoundButton(card, "ButtonOK", "ui/button/green", {0, -90}, {0.5f, 0.5f});
    // The round button's 100 by 100 is widened to 220 by 84; the sliced image type keeps its
    // corners from stretching.
    RectTransform::Of(ok.gameObject()).SetSizeDelta({220, 84});
    if (auto* image = ok.gameObject().GetComponent<engine::Image>())
        image->SetType(engine::ImageType::Sliced);
    Label(ok.gameObject(), "Text", "OK", 40, {200, 70}, {0, 4}, palette::kGreenRim);
    ok.onClick.AddListener([mapHandle] {
        if (UIMap* m = mapHandle.Get()) m->CloseWelcome();
    });
    welcome.SetActive(false);
    map->objWelcome = engine::Handle<GameObject>(&welcome);

    // Created last, so when shown it covers everything else on the screen, and it also takes the
    // taps.
    GameObject& mask = Place(screen, "TaskTipMask", {0, 0}, {0, 0});
    RectTransform::Of(mask).FillParent();
    Picture(mask, "ui/pixel", true).SetColor(palette::kMask);
    mask.SetActive(false);
    map->taskTipMask = engine::Handle<GameObject>(&mask);

    screen.SetActive(false);
    // The screen goes in first and its scroll view second; keep this order for code that picks
    // entries by index.
    switcher.levelGo.emplace_back(&screen);
    switcher.levelGo.emplace_back(&view);
    return screen;
}

}  // namespace pyramid
