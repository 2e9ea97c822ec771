/*
 * Builds the small UI pieces the screens are put together from. Title, WideButton and Card each
 * create a child object, size it with Place and draw it with Picture; the first two then lay a
 * Label over the art. Pictures start out taking taps, so purely decorative pieces have to switch
 * that off.
 */
#include "app/scene/screen_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// Both anchors are the same point, so the rect does not stretch with its parent and the size delta
// is its whole size.
RectTransform& Place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

GameObject& FullScreen(GameObject& parent, std::string name) {
    GameObject* object = engine::CreateUiObject(parent, std::move(name));
    RectTransform::Of(*object).FillParent();
    return *object;
}

engine::Image& Picture(GameObject& object, const char* art, bool sliced) {
    return engine::AddImage(object, ArtLibrary::Get(art), {.sliced = sliced, .takesTaps = true});
}

engine::Text& Label(GameObject& parent, std::string text, int size, Color outline) {
    return engine::AddLabel(FullScreen(parent, "Text"), std::move(text), {.size = size, .outline = outline});
}

void Title(GameObject& screen, std::string text) {
    GameObject* ribbon = engine::CreateUiObject(screen, "Title");
    Place(*ribbon, {0.5f, 1}, {0, -168}, {520, 112});
    // The ribbon is decoration: left as a raycast target, it would take taps meant for what lies
    // under it.
    Picture(*ribbon, "ui/panel/ribbon", true).raycastTarget = false;
    engine::Text& label = Label(*ribbon, std::move(text), 52, palette::kPanelRimDark);
    RectTransform::Of(label.gameObject()).SetOffsetMin({0, 10});
}

engine::Button& WideButton(GameObject& screen, const char* name, const char* art, std::string text,
                           Color rim) {
    GameObject* object = engine::CreateUiObject(screen, name);
    Place(*object, {0.5f, 0}, {0, 150}, {340, 116});
    Picture(*object, art, true);
    engine::Text& label = Label(*object, std::move(text), 50, rim);
    // Raises the bottom edge of the parent-filling label by 6, so its box is 110 of the button's
    // 116 high and its middle sits 3 higher.
    RectTransform::Of(label.gameObject()).SetOffsetMin({0, 6});
    return *object->AddComponent<engine::Button>();
}

void Card(GameObject& parent, const char* art, Vec2 position, float angle, float scale) {
    GameObject* card = engine::CreateUiObject(parent, "Card");
    Place(*card, {0.5f, 0.5f}, position, {ArtLibrary::kCardWidth * scale, ArtLibrary::kCardHeight * scale});
    card->transform().SetLocalEulerAngles({0, 0, angle});
    Picture(*card, art).raycastTarget = false;
}

}  // namespace app
