/*
 * Builds the lives widget's object tree under a given parent, hands the texts and the gold heart
 * to a TopLivesItem on the root and returns that root. The labels start empty, since their content
 * comes from the component's refresh.
 */
#include "rewards/lives/top_lives_item_prefab.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/anchored_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "foundation/widgets/widget_art.h"
#include "rewards/lives/top_lives_item.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Positions passed here are offsets from the parent's centre, so the parts keep their arrangement
// wherever the root is placed.
GameObject& Centred(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    return engine::CreateAnchoredUiObject(parent, std::move(name), {0.5f, 0.5f}, position, size);
}

engine::Image& Picture(GameObject& object, engine::SpritePtr sprite) {
    return engine::AddImage(object, std::move(sprite));
}

engine::Text& Label(GameObject& object, int fontSize) {
    return engine::AddLabel(object, {}, {.size = fontSize, .outline = palette::kInk, .outlineWidth = 2});
}

}  // namespace

GameObject& BuildTopLivesItem(GameObject& parent) {
    GameObject* root = engine::CreateUiObject(parent, "TopLivesItem");
    auto& rect = engine::RectTransform::Of(*root);
    // Both anchors share one point at the middle of the parent's top edge, so the size stays 240
    // by 72 however large the parent is.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta({240, 72});
    rect.SetAnchoredPosition({0, -60});

    GameObject& bar = Centred(*root, "Bar", {10, 0}, {190, 56});
    Picture(bar, WidgetArt::Get("widget/counter/bar")).SetType(engine::ImageType::Sliced);
    Picture(Centred(*root, "Heart", {-85, 0}, {72, 72}), ArtLibrary::Get("icon/heart"));
    // Has the same place and size as the plain heart and starts hidden; RefreshContent switches it
    // on during an unlimited period.
    GameObject& unlimited = Centred(*root, "Unlimited", {-85, 0}, {72, 72});
    Picture(unlimited, ArtLibrary::Get("icon/heart")).SetColor(palette::kGold);
    unlimited.SetActive(false);

    auto* item = root->AddComponent<TopLivesItem>();
    // TopLivesItem does not look for its texts, so they must be assigned here; it skips those left
    // null.
    item->textLivesCount = &Label(Centred(*root, "Count", {-85, 2}, {72, 56}), 34);
    item->textCountDown = &Label(Centred(*root, "CountDown", {14, 2}, {120, 56}), 28);
    item->textUnlimited = &unlimited;

    GameObject& plus = Centred(*root, "AddButton", {100, 0}, {56, 56});
    plus.AddComponent<engine::Image>()->SetSprite(WidgetArt::Get("widget/counter/plus"));
    // Only the plus button reacts to a tap; the bar and hearts are plain images.
    plus.AddComponent<engine::Button>()->onClick.AddListener(*item, [item] { item->OnButtonLivesTaped(); });
    return *root;
}
