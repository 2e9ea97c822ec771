#pragma once
// What the daily rewards' builders share: a ribbon title, a progress bar, a button with a label and a
// listener, and a side icon with its caption.
#include <functional>
#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/popup/reward_panel_parts.h"

namespace daily_parts {

std::string Text(int id);
void Ribbon(engine::GameObject& body, engine::Vec2 bodySize, std::string title);
// A bar: the frame, and the fill image (horizontal) it returns.
engine::Image& Bar(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at);
engine::Button& Press(engine::GameObject& parent, std::string name, std::string_view colour, std::string text,
                      engine::Vec2 size, engine::Vec2 at, engine::Component& owner,
                      std::function<void()> onPress);
// A round icon button of `art` with a caption plate below it; the caption's text is returned too.
struct SideIcon {
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
};
SideIcon Side(engine::GameObject& parent, std::string name, std::string_view art, std::string caption,
              std::function<void()> onPress);
// A figure of the packaged skeleton `resource` ("anim/...") on a child of `size` at `at`, drawn with the
// game's art at one canvas unit per skeleton pixel and playing `animation` in a loop; it takes no taps.
engine::SkeletonGraphic& Figure(engine::GameObject& parent, std::string name, std::string_view resource,
                                std::string_view animation, engine::Vec2 size, engine::Vec2 at);
// A red "!" badge in the icon's top-right corner.
engine::GameObject& Badge(engine::GameObject& icon);

}  // namespace daily_parts
