/*
 * Adds an image or label component to an object and applies a look struct through the component's
 * setters. CreateLabel first makes an anchored child and then hands it to AddLabel, so both ways
 * give the same label.
 */
#include "engine/ui/ui_builders.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

Image& AddImage(GameObject& object, SpritePtr sprite, ImageLook look) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    if (look.sliced) image->SetType(ImageType::Sliced);
    image->raycastTarget = look.takesTaps;
    return *image;
}

Text& AddLabel(GameObject& object, std::string text, const LabelLook& look) {
    auto* label = object.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFont(look.font);
    label->SetFontSize(look.size);
    label->SetColor(look.color);
    label->SetAlignment(look.align);
    // A new Text wraps by default, so only the overflowing case needs a call.
    if (look.overflow) label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    if (look.bestFitMin > 0) label->SetBestFit(true, look.bestFitMin);
    // The outline color's alpha is the switch: at 0 the width is ignored and the label keeps its
    // default of no outline.
    if (look.outline.a > 0) label->SetOutline(true, look.outline, look.outlineWidth);
    label->raycastTarget = false;
    return *label;
}

Text& CreateLabel(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                  std::string text, const LabelLook& look) {
    return AddLabel(CreateAnchoredUiObject(parent, std::move(name), anchor, position, size), std::move(text),
                    look);
}

}  // namespace engine
