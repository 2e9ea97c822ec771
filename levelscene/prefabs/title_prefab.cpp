/*
 * Builds the two front screens, a full title with an intro dialogue and an overlay that lies over
 * the level scene, and registers the card prefab used with the overlay. Each builder makes a root
 * under the canvas, adds the component that runs the screen, and then passes it the objects it
 * works on through public fields. The button handlers capture that component's raw pointer, so it
 * is created before its buttons and has to live as long as they do. Captions are looked up during
 * building, so the language must be settled by then.
 */
#include "levelscene/prefabs/title_prefab.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/ui/canvas.h"
#include "foundation/ambient/frame_loops.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/dialogue/talk_ani.h"
#include "foundation/displays/show_num.h"
#include "foundation/widgets/widget_art.h"
#include "levelscene/decorations/decorations.h"
#include "levelscene/prefabs/ui_parts.h"
#include "levelscene/titles/main_scene.h"
#include "levelscene/titles/start_game_panel.h"
#include "levelscene/titles/title_overlay_parts.h"
#include "localisation/change_pos_by_language.h"
#include "localisation/device_language.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace ui_parts;

constexpr int kPlayText = 80;
constexpr int kMoreGamesText = 153;
constexpr int kLevelText = 89;
// Arabic's place in the table order of ChangePosByLanguage's positions.
constexpr std::size_t kArabicPosition = 3;

// The two enums are matched case by case, so neither depends on the other's order or values. A
// language without a case, such as English, gets Other; a new dialogue language needs a case here
// as well as its lines.
TalkDevice TalkDeviceOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Spanish:
            return TalkDevice::Spanish;
        case SystemLanguage::Portuguese:
            return TalkDevice::Portuguese;
        case SystemLanguage::Arabic:
            return TalkDevice::Arabic;
        case SystemLanguage::French:
            return TalkDevice::French;
        case SystemLanguage::Japanese:
            return TalkDevice::Japanese;
        case SystemLanguage::German:
            return TalkDevice::German;
        case SystemLanguage::Korean:
            return TalkDevice::Korean;
        case SystemLanguage::ChineseTraditional:
            return TalkDevice::ChineseTraditional;
        case SystemLanguage::Russian:
            return TalkDevice::Russian;
        case SystemLanguage::Italian:
            return TalkDevice::Italian;
        default:
            return TalkDevice::Other;
    }
}

// The scale goes into the card's size, not its transform, so the transform carries only the angle.
void Card(GameObject& parent, const char* art, Vec2 at, float angle, float scale) {
    auto* card = Child(parent, "Card", {ArtLibrary::kCardWidth * scale, ArtLibrary::kCardHeight * scale}, at);
    card->transform().SetLocalEulerAngles({0, 0, angle});
    Art(*card, art);
}

// Two speech bubbles that slide in from the left, one after the other, and type their lines.
void BuildTalk(GameObject& title) {
    auto* root = Fill(title, "TalkAni");
    auto* talk = root->AddComponent<TalkAni>();
    auto* mask = Fill(*root, "Mask");
    // Tint leaves raycasts off, so they are turned on here to let the mask catch taps meant for
    // the title's buttons. It starts inactive, which keeps those buttons reachable until the
    // dialogue needs it.
    Tint(*mask, palette::kMask)->raycastTarget = true;
    mask->SetActive(false);
    talk->mask = mask;
    talk->font = {SceneFonts::fontDefalut(), SceneFonts::fontChinese(), SceneFonts::fontDefalut()};
    constexpr std::array<float, 2> kY{140, -90};
    for (std::size_t k = 0; k < 2; ++k) {
        auto* bubble = Child(*root, "Slot" + std::to_string(k), {600, 190}, {0, kY[k]});
        // Only x changes here. A bubble 600 wide centred at -900 has its right edge at -600, well
        // past the left edge of a 720-wide layout at -360, so it starts out of sight.
        bubble->transform().SetLocalPosition({-900, kY[k], 0});
        Art(*bubble, "ui/panel", palette::kPanel);
        // The second bubble mirrors the first. In the first the mascot covers x from -295 to -175
        // and the text -150 to 270; in the second the mascot is on the right and the text on the
        // left.
        auto* face = Child(*bubble, "Mascot", {120, 120}, {k == 0 ? -235.0f : 235.0f, 10});
        Art(*face, "level/mascot", palette::kGold);
        auto* line = Child(*bubble, "Text", {420, 150}, {k == 0 ? 60.0f : -60.0f, 0});
        engine::Text* text = Label(*line, "", 32, engine::Color(0, 0, 0, 0), palette::kInk);
        text->SetAlignment(engine::TextAlign::MiddleLeft);
        line->SetActive(false);
        // The bubble and its text are stored in the same pass, so one index means the same speaker
        // in both lists.
        talk->slot[k] = bubble;
        talk->text.push_back(text);
    }
}

// Places the object at `at` for every language but Arabic, where it stands mirrored.
void MirrorForArabic(GameObject& object, Vec2 at) {
    auto* place = object.AddComponent<ChangePosByLanguage>();
    // Every language first gets the plain position, then Arabic's entry alone has its x negated:
    // (-185, 200) becomes (185, 200). Callers should pass the position the object was built at,
    // since this list repeats it for the other languages.
    place->pos.assign(ChangePosByLanguage::kLanguageCount, {at.x, at.y, 0});
    place->pos[kArabicPosition] = {-at.x, at.y, 0};
}

}  // namespace

void RegisterTitleCard() {
    // Both screen builders call this, so whichever runs second finds the prefab and leaves it as
    // it is.
    if (engine::Prefabs::Has("TitleCard")) return;
    engine::Prefabs::Register("TitleCard", [](engine::Scene&, GameObject* parent) -> GameObject* {
        if (!parent) return nullptr;
        GameObject* card = Child(*parent, "TitleCard", {110, 154}, {});
        auto* side = card->AddComponent<CardSide>();
        GameObject* back = Fill(*card, "Back");
        Art(*back, "card/back", palette::kBlueBottom)->raycastTarget = false;
        GameObject* front = Fill(*card, "Front");
        engine::Image* face = Art(*front, "card/face/hearts/1", palette::kCream);
        face->raycastTarget = false;
        side->back = back;
        side->fronts.emplace_back(front);
        // A face drawn from a handful of cards each time a card is made.
        auto* image = card->AddComponent<CardImage>();
        image->ImageFront = face;
        // Four suits by four ranks give 16 art names, from "card/face/hearts/1" to
        // "card/face/clubs/13". The separators and rank numbers must match the art library's
        // names.
        for (const char* suit : {"hearts", "spades", "diamonds", "clubs"})
            for (int rank : {1, 11, 12, 13})
                image->cardFronts.push_back(std::string("card/face/") + suit + "/" + std::to_string(rank));
        return card;
    });
}

GameObject& BuildTitleScreen(GameObject& canvas, const std::vector<GameObject*>& screens) {
    RegisterTitleCard();
    // The hook is static and so shared by every TalkAni. It is set before BuildTalk adds the
    // component, so the dialogue finds it from the start, and it asks for the device language
    // afresh on each call.
    TalkAni::deviceLanguage = [] { return TalkDeviceOf(DeviceLanguage()); };
    GameObject* title = Fill(canvas, "MainScene");
    // The backdrop takes raycasts so that taps beside the buttons stop here and do not reach the
    // screens underneath.
    Art(*title, "bg/level")->raycastTarget = true;
    auto* main = title->AddComponent<MainScene>();
    for (GameObject* screen : screens)
        if (screen) main->screens.emplace_back(screen);

    // The cards are made from back to front, since later siblings draw over earlier ones: the king
    // and queen lie outermost at the back, and the ace, made last and largest, is on top.
    auto* fan = Child(*title, "Cards", {720, 400}, {0, 40});
    Card(*fan, "card/face/spades/13", {-150, 0}, 16, 1.4f);
    Card(*fan, "card/face/diamonds/12", {150, 0}, -16, 1.4f);
    Card(*fan, "card/face/clubs/11", {-60, 30}, 6, 1.45f);
    Card(*fan, "card/face/hearts/1", {70, 35}, -6, 1.5f);

    auto* anim = title->AddComponent<UI_MainSceneAni>();
    // Anchored to the top edge and placed 500 above it, the logo starts off screen.
    // UI_MainSceneAni receives the handle to it.
    auto* logo = Child(*title, "Logo", {600, 220}, {0, 500}, {0.5f, 1});
    Art(*logo, "level/logo", palette::kRedBottom);
    anim->logo = logo;

    engine::Button* play = ArtButton(*title, "PlayButton", "ui/button/green", {360, 124}, {0, -330},
                                     [main] { main->PlayGame(); });
    engine::Text* label = LabelChild(play->gameObject(), MultiLanguage::GetLanguageStringById(kPlayText), 58,
                                     palette::kGreenRim);
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});
    anim->playButton = &play->gameObject();

    engine::Button* more = ArtButton(*title, "MoreGameButton", "ui/button/blue", {260, 88}, {0, -470},
                                     [main] { main->MoreGame(); });
    LabelChild(more->gameObject(), MultiLanguage::GetLanguageStringById(kMoreGamesText), 34,
               palette::kBlueRim);

    // The dialogue is built last so that its mask and bubbles lie over the buttons and, while
    // active, take taps before them.
    BuildTalk(*title);
    return *title;
}

GameObject& BuildTitleOverlay(GameObject& canvas, const std::vector<GameObject*>& hideWith) {
    RegisterTitleCard();
    GameObject* root = Fill(canvas, "StartGamePanel");
    // Over the level scene, under both panel frameworks: the day's popups open above it.
    auto* layer = root->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so without this flag
    // the layer and order set below would have no effect.
    layer->overrideSorting = true;
    layer->SetSortingLayerName("Default");
    layer->SetSortingOrder(kTitleOverlayOrder);
    // The overlay's own dimming, which fades on Play; it also keeps taps off the level scene below.
    Tint(*root, palette::kMask)->raycastTarget = true;
    auto* overlay = root->AddComponent<StartGamePanel>();
    // The guard sits on the overlay's root and watches the groups given to it; null entries are
    // skipped, so a caller may pass a group that does not exist.
    auto* guard = root->AddComponent<HideWhenShown>();
    for (GameObject* group : hideWith)
        if (group) guard->groups.emplace_back(group);

    // The rain: rows of cards fall across the whole screen behind the panel.
    GameObject* mask = Child(*root, "Mask", {720, 1280}, {0, 0});
    // Scaled up, the 720 by 1280 area covers 936 by 1856, which leaves a margin on screens wider
    // or taller than the design. It is made before the panel, so whatever it holds draws behind
    // the panel.
    mask->transform().SetLocalScale({1.3f, 1.45f, 1});
    overlay->transformMask = mask;

    // The panel: a table frame (taller on screens narrower than 9:16) with the logo over its top, the
    // next level on a pulsing badge, and Play.
    GameObject* panel = Child(*root, "Panel", {480, TableFrame::kDesignHeight}, {0, -30});
    Art(*panel, "ui/panel", palette::kPanel);
    panel->AddComponent<TableFrame>();
    overlay->panel = panel;

    auto* logo = Child(*panel, "Logo", {560, 205}, {0, 300});
    Art(*logo, "level/logo", palette::kRedBottom);

    // A card charm hanging from the frame's corner, swinging.
    auto* charm = Child(*panel, "Charm", {66, 92}, {188, 236}, {0.5f, 0.5f});
    // With the pivot on its top edge the charm swings from where it hangs; with a centred pivot it
    // would rock about its middle.
    engine::RectTransform::Of(*charm).SetPivot({0.5f, 1});
    Art(*charm, "card/face/hearts/1", palette::kCream);
    auto* swing = charm->AddComponent<Swing>();
    swing->angle = 10;
    swing->time = 0.7f;

    // The teaser of the pyramid mode's flight, once that mode has shown it.
    auto* teaser = Child(*panel, "UFOIcon", {96, 96}, {-185, 200});
    // The picture is a child of the object that carries UFOIcon, so it can be switched off without
    // switching off the component itself.
    auto* ufo = Child(*teaser, "UFO", {96, 96}, {0, 0});
    Art(*ufo, "level/ufo", palette::kBlueBottom);
    teaser->AddComponent<UFOIcon>()->ufoIcon = ufo;
    // Read right to left, the panel's corners swap: the teaser on the right, the charm on the left.
    MirrorForArabic(*teaser, {-185, 200});
    MirrorForArabic(*charm, {188, 236});

    auto* badge = Child(*panel, "LevelBadge", {300, 150}, {0, 90});
    Art(*badge, "ui/panel/ribbon", palette::kRedBottom);
    auto* caption = Child(*badge, "Caption", {280, 44}, {0, 36});
    LabelChild(*caption, MultiLanguage::GetLanguageStringById(kLevelText), 30, palette::kRedRim);
    auto* digits = Child(*badge, "Digits", {260, 64}, {0, -16});
    auto* show = digits->AddComponent<ShowNum>();
    show->numSprite = WidgetArt::Digits();
    show->interval = 2;
    // Three holders show levels of up to three digits. DigitHolder puts them all at the centre, so
    // spreading them out is left to ShowNum.
    for (int i = 0; i < 3; ++i) {
        show->numImage.push_back(DigitHolder(*digits, "Num" + std::to_string(i)));
    }
    // This is added once the digit sprites and holders are in place, so the number can be shown as
    // soon as the component starts.
    digits->AddComponent<NextLevelDigits>()->digits = show;
    badge->AddComponent<HardLevelAni>();

    // Three stars under the badge twinkle in turn.
    auto* stars = Child(*panel, "Stars", {240, 60}, {0, -20});
    const std::vector<engine::SpritePtr> twinkle = {ArtLibrary::Get("ui/star/filled"),
                                                    ArtLibrary::Get("ui/star/empty")};
    for (int k = 0; k < 3; ++k) {
        auto* star =
            Child(*stars, "Star" + std::to_string(k), {k == 1 ? 60.0f : 48.0f, k == 1 ? 60.0f : 48.0f},
                  {(static_cast<float>(k) - 1) * 80, k == 1 ? 6.0f : 0.0f});
        auto* frames = star->AddComponent<ImageAni>();
        frames->image = Art(*star, "ui/star/filled");
        // Each star a step behind the one before it.
        frames->sprite = {twinkle[0], twinkle[0], twinkle[1]};
        // The rotation gives filled, filled, empty for star 0, then filled, empty, filled for star
        // 1 and empty, filled, filled for star 2. Stepping together, exactly one star is empty in
        // each frame. The shift k must not exceed the number of frames.
        std::rotate(frames->sprite.begin(), frames->sprite.begin() + k, frames->sprite.end());
        frames->time = 0.4f;
    }

    engine::Button* play = ArtButton(*panel, "PlayButton", "ui/button/green", {330, 118}, {0, -150},
                                     [overlay] { overlay->ButtonPlay(); });
    engine::Text* label = LabelChild(play->gameObject(), MultiLanguage::GetLanguageStringById(kPlayText), 56,
                                     palette::kGreenRim);
    engine::RectTransform::Of(label->gameObject()).SetOffsetMin({0, 8});
    return *root;
}
