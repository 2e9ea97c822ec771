/*
 * Small building blocks from which the level scene's prefabs are put together. Child and Fill
 * create the objects, Art and Label put a picture or text on them, and the rest combine these into
 * buttons, ribbons, tints and digits. The returned pointers let callers adjust or store the parts;
 * the objects belong to the parent's hierarchy. Pictures ignore taps unless a caller, or
 * ArtButton, turns raycasts on.
 */
#include "levelscene/prefabs/ui_parts.h"

#include "engine/ui/anchored_object.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "foundation/widgets/widget_art.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

namespace ui_parts {

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                          engine::Vec2 anchor) {
    return &engine::CreateAnchoredUiObject(parent, std::move(name), anchor, at, size);
}

engine::GameObject* Fill(engine::GameObject& parent, std::string name) {
    auto* object = engine::CreateUiObject(parent, std::move(name));
    engine::RectTransform::Of(*object).FillParent();
    return object;
}

// Each call adds a new Image, so call it once per object and keep the returned pointer for later
// changes. Raycasts are off so that decorations do not swallow taps meant for buttons beneath
// them.
engine::Image* Art(engine::GameObject& object, std::string_view art, engine::Color fallback) {
    auto* image = object.AddComponent<engine::Image>();
    UsePanelArt(*image, art, fallback);
    image->raycastTarget = false;
    return image;
}

engine::Image* DigitHolder(engine::GameObject& parent, std::string name) {
    engine::GameObject* holder = Child(parent, std::move(name), {44, 60}, {0, 0});
    auto* image = holder->AddComponent<engine::Image>();
    image->SetSprite(WidgetArt::Get("widget/digit/0"));
    image->raycastTarget = false;
    return image;
}

engine::Image* Tint(engine::GameObject& object, engine::Color color) {
    engine::Image* image = Art(object, "ui/pixel", color);
    // The colour is set outright as well as passed as the fallback, so the tint holds whether or
    // not the pixel art is found.
    image->SetColor(color);
    return image;
}

// Text that does not fit may shrink to half its size but no further; the division drops the
// remainder, so 33 gives 16.
engine::Text* Label(engine::GameObject& object, std::string text, int size, engine::Color rim,
                    engine::Color color) {
    return &engine::AddLabel(object, std::move(text),
                             {.font = SceneFonts::fontDefalut(),
                              .size = size,
                              .color = color,
                              .outline = rim,
                              .outlineWidth = 2,
                              .overflow = false,
                              .bestFitMin = size / 2});
}

engine::Text* LabelChild(engine::GameObject& parent, std::string text, int size, engine::Color rim,
                         engine::Color color) {
    return Label(*Fill(parent, "Text"), std::move(text), size, rim, color);
}

engine::Button* ArtButton(engine::GameObject& parent, std::string name, std::string_view art,
                          engine::Vec2 size, engine::Vec2 at, std::function<void()> onPress) {
    engine::GameObject* object = Child(parent, std::move(name), size, at);
    engine::Image* image = Art(*object, art, engine::Color(0.3f, 0.6f, 0.9f, 1));
    // Art switches raycasts off, and without them the button would receive no presses.
    image->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onPress));
    return button;
}

std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

engine::Text* Ribbon(engine::GameObject& body, engine::Vec2 bodySize, std::string title) {
    // The ribbon straddles the body's top edge: on a body 900 high its centre is at 434, so it
    // reaches 486 and stands 36 above the edge at 450.
    auto* ribbon = Child(body, "Ribbon", {460, 104}, {0, bodySize.y / 2 - 16});
    Art(*ribbon, "ui/panel/ribbon", palette::kRedBottom);
    engine::Text* text = LabelChild(*ribbon, std::move(title), 46, palette::kRedRim);
    // The insets leave a text area of 400 by 84 and, being larger at the bottom than at the top,
    // raise its centre by 4.
    engine::RectTransform::Of(text->gameObject()).SetOffsetMin({30, 14});
    engine::RectTransform::Of(text->gameObject()).SetOffsetMax({-30, -6});
    return text;
}

}  // namespace ui_parts
