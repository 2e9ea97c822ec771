#pragma once
// Small builders the level scene's screens and panels share: a child placed on its parent's centre, a
// picture from the art library, an outlined text, a button on an art picture.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui_parts {

// A UI child of `size` at `at` from the parent's centre (or from `anchor`).
engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
                          engine::Vec2 anchor = {0.5f, 0.5f});
engine::GameObject* Fill(engine::GameObject& parent, std::string name);
// The art's picture on the object, nine-sliced when the art has borders; a plain colour when the art is
// missing. Not a tap target unless it is a button's.
engine::Image* Art(engine::GameObject& object, std::string_view art,
                   engine::Color fallback = engine::Color::White());
engine::Image* Tint(engine::GameObject& object, engine::Color color);
// A centred text filling the object, white with an outline of `rim` (no outline when rim is clear).
engine::Text* Label(engine::GameObject& object, std::string text, int size, engine::Color rim,
                    engine::Color color = engine::Color::White());
// A text on a child of its own filling the object.
engine::Text* LabelChild(engine::GameObject& parent, std::string text, int size, engine::Color rim,
                         engine::Color color = engine::Color::White());
// A button of `size` at `at` drawn with `art`, pressing calls `onPress`.
engine::Button* ArtButton(engine::GameObject& parent, std::string name, std::string_view art,
                          engine::Vec2 size, engine::Vec2 at, std::function<void()> onPress);

// A holder of one gold digit picture (44 x 60) for the digit displays, showing 0 until they set it.
engine::Image* DigitHolder(engine::GameObject& parent, std::string name);

// The text of that id in the player's language.
std::string Text(int id);
// A panel's red ribbon title across the top of its body.
engine::Text* Ribbon(engine::GameObject& body, engine::Vec2 bodySize, std::string title);

}  // namespace ui_parts
