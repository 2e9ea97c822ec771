/*
 * Builds the pieces the shop panels are assembled from, each hung under a parent the caller
 * passes. Boxes go through Child, which anchors them to the parent's centre, so positions here are
 * offsets from the middle. Labels fill their parent instead, so a caller sizes a text by sizing
 * the box around it. The functions return the new object or its component, and the caller keeps
 * that pointer to fill in texts or connect taps.
 */
#include "store/shops/prefabs/shop_prefab_parts.h"

#include "engine/ui/anchored_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

namespace shop_parts {

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    return &engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, at, size);
}

// The font may shrink to half of `size` to fit the box: a label of 46 goes down to 23. The right
// and top insets are negated because those offsets point outwards from the parent's far corner.
engine::Text* Label(engine::GameObject& parent, int size, engine::Color color, engine::Vec2 inset) {
    auto* object = engine::CreateUiObject(parent, "Text");
    auto& rect = engine::RectTransform::Of(*object);
    rect.FillParent();
    rect.SetOffsetMin(inset);
    rect.SetOffsetMax({-inset.x, -inset.y});
    return &engine::AddLabel(*object, {},
                             {.font = SceneFonts::fontDefalut(),
                              .size = size,
                              .color = color,
                              .overflow = false,
                              .bestFitMin = size / 2});
}

engine::Text* OutlinedLabel(engine::GameObject& parent, int size, engine::Color outline, engine::Vec2 inset) {
    engine::Text* text = Label(parent, size, engine::Color::White(), inset);
    text->SetOutline(true, outline, 2);
    return text;
}

// The text stays empty here; the MultiLanguage component beside it carries the row number.
engine::Text* TextLabel(engine::GameObject& parent, int textId, int size, engine::Color color) {
    engine::Text* text = Label(parent, size, color);
    text->gameObject().AddComponent<MultiLanguage>()->id = textId;
    return text;
}

// Not a raycast target, so a picture laid over a button, such as the coin on a price button, does
// not take the button's taps.
engine::Image* Picture(engine::GameObject& parent, std::string name, std::string_view art,
                       engine::Color fallback, engine::Vec2 size, engine::Vec2 at) {
    auto* object = Child(parent, std::move(name), size, at);
    auto* image = object->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    UsePanelArt(*image, art, fallback);
    return image;
}

engine::Button* ArtButton(engine::GameObject& object, std::string_view art, engine::Color fallback) {
    UsePanelArt(*object.AddComponent<engine::Image>(), art, fallback);
    return object.AddComponent<engine::Button>();
}

engine::Button* LabelledButton(engine::GameObject& parent, std::string name, std::string_view art,
                               engine::Color fallback, engine::Color outline, engine::Vec2 size,
                               engine::Vec2 at, engine::Text** text) {
    auto* object = Child(parent, std::move(name), size, at);
    engine::Button* button = ArtButton(*object, art, fallback);
    // The font size follows the button's height: 84 gives 35.28, cut to 35.
    engine::Text* label = OutlinedLabel(*object, static_cast<int>(size.y * 0.42f), outline, {14, 10});
    if (text != nullptr) *text = label;
    return button;
}

// The ribbon's centre sits 10 below the body's top edge: a body 1140 high puts it at y 560.
engine::Text* Ribbon(engine::GameObject& body, engine::Vec2 bodySize, int textId) {
    auto* ribbon = Child(body, "Ribbon", {470, 104}, {0, bodySize.y / 2 - 10});
    auto* image = ribbon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    UsePanelArt(*image, "ui/panel/ribbon", palette::kRedBottom);
    engine::Text* title = OutlinedLabel(*ribbon, 46, palette::kRedRim, {40, 14});
    title->gameObject().AddComponent<MultiLanguage>()->id = textId;
    return title;
}

engine::GameObject* CloseButton(engine::GameObject& body, engine::Vec2 bodySize,
                                std::function<void()> onClick, const engine::Object& owner) {
    auto* close = Child(body, "ButtonClose", {88, 88}, {bodySize.x / 2 - 34, bodySize.y / 2 - 34});
    // The listener is registered with `owner`, the panel whose method the callback runs.
    ArtButton(*close, "ui/button/close", palette::kRedBottom)->onClick.AddListener(owner, std::move(onClick));
    return close;
}

engine::GameObject* Row(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    auto* row = Child(parent, std::move(name), size, at);
    auto* image = row->AddComponent<engine::Image>();
    UsePanelArt(*image, "store/row", palette::kCream);
    image->raycastTarget = false;
    return row;
}

}  // namespace shop_parts
