/*
 * Builds the panels' common pieces by placing a child object and adding components to it. Child is
 * the base of the others that create objects, so their positions are offsets between centres;
 * Label and Picture instead dress an object that already exists. The two button builders add the
 * image before the button, which needs it as its target graphic.
 */
#include "rewards/popup/reward_panel_parts.h"

#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/palette.h"
#include "foundation/panels/panel_art.h"

namespace reward_parts {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    return engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, at, size);
}

engine::Text& Label(engine::GameObject& object, std::string text, int size, engine::Color color,
                    engine::Color outline) {
    // Text too long for its box shrinks instead of spilling over, down to half its size: a 42
    // label can go to 21.
    return engine::AddLabel(object, std::move(text),
                            {.size = size,
                             .color = color,
                             .outline = outline,
                             .outlineWidth = 2,
                             .overflow = false,
                             .bestFitMin = size / 2});
}

engine::Text& LabelAt(engine::GameObject& parent, std::string name, std::string text, int size,
                      engine::Vec2 at, engine::Vec2 box, engine::Color color, engine::Color outline) {
    return Label(Child(parent, std::move(name), box, at), std::move(text), size, color, outline);
}

engine::Image& Picture(engine::GameObject& object, std::string_view art, engine::Color fallback) {
    auto* image = object.AddComponent<engine::Image>();
    UsePanelArt(*image, art, fallback);
    // A picture laid over a button would otherwise catch the taps meant for it.
    image->raycastTarget = false;
    return *image;
}

engine::GameObject& Icon(engine::GameObject& parent, std::string name, std::string_view art,
                         engine::Vec2 size, engine::Vec2 at, engine::Color fallback) {
    engine::GameObject& icon = Child(parent, std::move(name), size, at);
    Picture(icon, art, fallback).SetPreserveAspect(true);
    return icon;
}

engine::Button& TextButton(engine::GameObject& parent, std::string name, std::string_view colour,
                           std::string text, engine::Vec2 size, engine::Vec2 at) {
    engine::GameObject& object = Child(parent, std::move(name), size, at);
    // Not made with Picture, which turns tap detection off; the button needs this image to receive
    // its taps.
    auto* image = object.AddComponent<engine::Image>();
    UsePanelArt(*image, "ui/button/" + std::string(colour), palette::kGreenTop);
    // The label's box is inset 12 at the sides and 9 above and below, then raised by 3. A 240 by
    // 96 button gets a 216 by 78 box and a text size of 40.
    engine::GameObject& face = Child(object, "Text", {size.x - 24, size.y - 18}, {0, 3});
    Label(face, std::move(text), static_cast<int>(size.y * 0.42f), engine::Color::White(), palette::kInk);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return *button;
}

engine::Button& CloseButton(engine::GameObject& body, engine::Vec2 bodySize) {
    // The centre lies 30 inside the corner and half the button is 44, so it juts out by 14. A 600
    // by 560 body puts it at 270, 250.
    engine::GameObject& object =
        Child(body, "ButtonClose", {88, 88}, {bodySize.x / 2 - 30, bodySize.y / 2 - 30});
    auto* image = object.AddComponent<engine::Image>();
    UsePanelArt(*image, "ui/button/close", palette::kRed);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return *button;
}

}  // namespace reward_parts
