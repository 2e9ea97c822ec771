#pragma once
// Small builders the reward and level-result panels share: a placed child, an outlined label, a picture
// from the art library, a button with a label, and the round close button in a body's top-right corner.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace reward_parts {

// A UI child of `size`, its centre `at` from the parent's centre.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at);
// A centred label filling the object, in the title face with an outline when `outline` has alpha.
engine::Text& Label(engine::GameObject& object, std::string text, int size, engine::Color color,
                    engine::Color outline = engine::Color::Clear());
// A label on a child of its own.
engine::Text& LabelAt(engine::GameObject& parent, std::string name, std::string text, int size,
                      engine::Vec2 at, engine::Vec2 box, engine::Color color,
                      engine::Color outline = engine::Color::Clear());
// The art's picture (nine-sliced art stays sliced), or `fallback` as a plain colour; it takes no taps.
engine::Image& Picture(engine::GameObject& object, std::string_view art, engine::Color fallback);
engine::GameObject& Icon(engine::GameObject& parent, std::string name, std::string_view art,
                         engine::Vec2 size, engine::Vec2 at, engine::Color fallback);
// A button of the art "ui/button/<colour>" with a white outlined label.
engine::Button& TextButton(engine::GameObject& parent, std::string name, std::string_view colour,
                           std::string text, engine::Vec2 size, engine::Vec2 at);
// The round close button in the top-right corner of a body of `bodySize`.
engine::Button& CloseButton(engine::GameObject& body, engine::Vec2 bodySize);

}  // namespace reward_parts
