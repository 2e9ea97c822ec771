#include "pyramid/tutorial/tip_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "localisation/multi_language.h"
#include "pyramid/game_manager.h"
#include "pyramid/tutorial/game_guide.h"
#include "pyramid/tutorial/tip_manager.h"

namespace pyramid {
namespace {

using engine::GameObject;
using engine::Vec2;

GameObject& Rect(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, name, anchor, at, size);
}

engine::Canvas& OwnCanvas(GameObject& object, const char* layer, int order) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return *canvas;
}

engine::Image& Picture(GameObject& object, const char* art, bool sliced = false) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.sliced = sliced});
}

// The hints' rows of the text table.
constexpr int kTapToGoOn = 212, kComboTitle = 213, kComboText = 214, kBlueTitle = 215, kBlueText = 216,
              kGoldTitle = 217, kGoldText = 218, kScaleTitle = 219, kScaleText = 220;
// "Tap a card one higher or one lower than the card at the bottom of the screen!"
constexpr int kGuideText = 185;

// A text in the player's language: its row, shown again whenever the language changes.
engine::Text& Words(GameObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize, int textId,
                    engine::Color colour, bool outline) {
    GameObject& object = Rect(parent, name, {0.5f, 0.5f}, at, size);
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(MultiLanguage::GetLanguageStringById(textId));
    object.AddComponent<MultiLanguage>()->id = textId;
    label->SetFont("Title");
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    if (outline) label->SetOutline(true, palette::kPanelRimDark, 3);
    label->raycastTarget = false;
    return *label;
}

// A hint: a panel above the mask with a picture on its left, a title and a line of explanation, and the
// "tap" line under it.
GameObject& Hint(GameObject& screen, const char* name, float y, const char* icon, int title, int text) {
    GameObject& hint = Rect(screen, name, {0.5f, 0.5f}, {0, y}, {640, 250});
    OwnCanvas(hint, "Tip", 20);
    Picture(hint, "ui/panel", true);
    GameObject& picture = Rect(hint, "Icon", {0.5f, 0.5f}, {-225, 6}, {108, 150});
    Picture(picture, icon).SetPreserveAspect(true);
    Words(hint, "Title", {60, 62}, {440, 56}, 36, title, palette::kGoldLight, true);
    engine::Text& body = Words(hint, "Text", {60, -8}, {440, 110}, 25, text, palette::kInk, false);
    body.SetLineSpacing(1.1f);
    body.SetBestFit(true, 16);
    Words(hint, "TapToGoOn", {0, -150}, {600, 44}, 26, kTapToGoOn, engine::Color::White(), true);
    hint.SetActive(false);
    return hint;
}

}  // namespace

void BuildTipLayer(GameObject& screen, GameObject& world, GameManager& controller) {
    auto* tips = screen.AddComponent<TipManager>();
    tips->lightRoot = engine::Handle<GameObject>(&world);
    tips->allCards = &controller.tipCardViews();

    // The mask dims everything below the tutorial's layer and never takes a tap.
    GameObject* mask = engine::CreateUiObject(screen, "TipMask");
    engine::RectTransform& rect = engine::RectTransform::Of(*mask);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    OwnCanvas(*mask, "Guide", 0);
    engine::Image& image = Picture(*mask, "ui/pixel");
    image.SetColor(engine::Color(0, 0, 0, 0));
    mask->SetActive(false);
    tips->mask = engine::Handle<engine::Image>(&image);

    tips->comboTip = engine::Handle<GameObject>(
        &Hint(screen, "ComboTip", 180, "pyramid/tip/combo", kComboTitle, kComboText));
    tips->buleTipGo1 =
        engine::Handle<GameObject>(&Hint(screen, "BlueTip1", 180, "card/back/blue", kBlueTitle, kBlueText));
    tips->buleTipGo2 =
        engine::Handle<GameObject>(&Hint(screen, "BlueTip2", 180, "card/back/gold", kGoldTitle, kGoldText));
    tips->scaleTip = engine::Handle<GameObject>(
        &Hint(screen, "ScaleTip", 0, "pyramid/tip/pinch", kScaleTitle, kScaleText));

    // Each goal slot draws on its own canvas, so that a hint can lift it above the mask.
    const char* slots[3] = {"GoalPanel/GoalGrid/BlueGoal", "GoalPanel/GoalGrid/ComboGoal",
                            "GoalPanel/GoalGrid/GoldGoal"};
    for (int i = 0; i < 3; ++i)
        if (GameObject* slot = screen.FindPath(slots[i]))
            tips->goalSlots[static_cast<std::size_t>(i)] =
                engine::Handle<engine::Canvas>(&OwnCanvas(*slot, "Default", 5));

    // Level 1's guide line, between the table and the piles.
    GameObject& guide = Rect(screen, "Guide1", {0.5f, 0}, {0, 470}, {660, 116});
    Picture(guide, "ui/panel/ribbon", true);
    // Two lines in most languages; a longer one shrinks to fit the ribbon.
    Words(guide, "Text", {0, 8}, {580, 72}, 22, kGuideText, engine::Color::White(), true)
        .SetBestFit(true, 16);
    guide.SetActive(false);
    screen.AddComponent<GameGuide>()->objGuide1 = engine::Handle<GameObject>(&guide);
}

}  // namespace pyramid
