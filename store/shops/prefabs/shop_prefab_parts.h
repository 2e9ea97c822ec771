#pragma once
// What the shop panels are built from: rows, labels, icons and buttons in the game's art.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shop_parts {

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at);
// A text filling its parent (inset by `inset` on each side).
engine::Text* Label(engine::GameObject& parent, int size, engine::Color color, engine::Vec2 inset = {8, 4});
engine::Text* OutlinedLabel(engine::GameObject& parent, int size, engine::Color outline,
                            engine::Vec2 inset = {12, 6});
// A label that shows the text table's row `textId` in the player's language.
engine::Text* TextLabel(engine::GameObject& parent, int textId, int size, engine::Color color);
engine::Image* Picture(engine::GameObject& parent, std::string name, std::string_view art,
                       engine::Color fallback, engine::Vec2 size, engine::Vec2 at);
engine::Button* ArtButton(engine::GameObject& object, std::string_view art, engine::Color fallback);
// A button of `size` at `at` with the art and an outlined label; returns the button, the label in `text`.
engine::Button* LabelledButton(engine::GameObject& parent, std::string name, std::string_view art,
                               engine::Color fallback, engine::Color outline, engine::Vec2 size,
                               engine::Vec2 at, engine::Text** text = nullptr);
// The panel's title on the red ribbon at the top of a body of `bodySize`.
engine::Text* Ribbon(engine::GameObject& body, engine::Vec2 bodySize, int textId);
// The round close button at the body's top right.
engine::GameObject* CloseButton(engine::GameObject& body, engine::Vec2 bodySize,
                                std::function<void()> onClick, const engine::Object& owner);
// A light row backing of `size`.
engine::GameObject* Row(engine::GameObject& parent, std::string name, engine::Vec2 size,
                        engine::Vec2 at = {});

}  // namespace shop_parts
