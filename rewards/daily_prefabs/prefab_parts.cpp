/*
 * Supplies the pieces the daily rewards' builders are put together from. Each helper hangs a new
 * child on the given parent, dresses it and returns the part the caller is likely to keep, such as
 * a bar's fill and not its frame. Positions are offsets from the parent's centre.
 */
#include "rewards/daily_prefabs/prefab_parts.h"

#include "engine/anim/skeleton_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/art/art_library.h"
#include "foundation/art/palette.h"
#include "localisation/multi_language.h"

namespace daily_parts {

using namespace reward_parts;

// The lookup happens at the call, so a title or caption built from it carries the language that
// was set at that moment.
std::string Text(int id) {
    return MultiLanguage::GetLanguageStringById(id);
}

// Half the body's height less 10 puts the ribbon's centre just under the top edge. For a body 980
// high that is y 480, so the ribbon, 100 high, sticks out 40 above the edge at 490.
void Ribbon(engine::GameObject& body, engine::Vec2 bodySize, std::string title) {
    engine::GameObject& ribbon = Child(body, "Ribbon", {500, 100}, {0, bodySize.y / 2 - 10});
    Picture(ribbon, "ui/panel/ribbon", palette::kRedBottom);
    LabelAt(ribbon, "Title", std::move(title), 40, {0, 8}, {440, 70}, engine::Color::White(),
            palette::kRedRim);
}

engine::SkeletonGraphic& Figure(engine::GameObject& parent, std::string name, std::string_view resource,
                                std::string_view animation, engine::Vec2 size, engine::Vec2 at) {
    engine::GameObject& object = Child(parent, std::move(name), size, at);
    auto* figure = object.AddComponent<engine::SkeletonGraphic>();
    figure->raycastTarget = false;
    // The lambda captures nothing, so the figure can keep it for as long as it lives.
    figure->spriteLookup = [](std::string_view sprite) { return ArtLibrary::Get(sprite); };
    figure->SetSkeletonData(engine::SkeletonData::Load(resource));
    figure->animation().SetAnimation(0, animation, true);
    return *figure;
}

engine::Image& Bar(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    engine::GameObject& frame = Child(parent, std::move(name), size, at);
    Picture(frame, "ui/progress/frame", palette::kPanelRimDark);
    // The fill is 8 smaller each way, which leaves a border of 4 on every side: a bar of 220 by 34
    // gets a fill of 212 by 26. It starts empty, and the caller sets the amount.
    engine::GameObject& fillObject = Child(frame, "Fill", {size.x - 8, size.y - 8}, {0, 0});
    engine::Image& fill = Picture(fillObject, "ui/progress/fill", palette::kGreenBottom);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    return fill;
}

engine::Button& Press(engine::GameObject& parent, std::string name, std::string_view colour, std::string text,
                      engine::Vec2 size, engine::Vec2 at, engine::Component& owner,
                      std::function<void()> onPress) {
    engine::Button& button = TextButton(parent, std::move(name), colour, std::move(text), size, at);
    button.onClick.AddListener(owner, std::move(onPress));
    return button;
}

SideIcon Side(engine::GameObject& parent, std::string name, std::string_view art, std::string caption,
              std::function<void()> onPress) {
    engine::GameObject& icon = Child(parent, std::move(name), {118, 118}, {0, 10});
    auto* image = &Picture(icon, art, palette::kGold);
    // The picture is the button's own graphic, so it has to take the taps itself.
    image->raycastTarget = true;
    auto* button = icon.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener(*button, std::move(onPress));
    engine::GameObject& plate = Child(icon, "Caption", {150, 40}, {0, -66});
    Picture(plate, "level/caption", palette::kPanelRimDark.WithAlpha(0.75f));
    engine::Text& text =
        Label(Child(plate, "Text", {140, 36}, {0, 2}), std::move(caption), 24, palette::kPanelRimDark);
    return {button, &text};
}

// The badge comes back active; a caller that wants it only at times must hide it.
engine::GameObject& Badge(engine::GameObject& icon) {
    engine::GameObject& badge = Child(icon, "Badge", {40, 40}, {44, 44});
    Picture(badge, "level/badge", palette::kRed);
    return badge;
}

}  // namespace daily_parts
