#pragma once
// Small builders the screens share: an object placed on its parent at an anchor, a full-screen child, a
// picture from the art library, an outlined label, the ribbon title and the wide button, and a card
// picture lying on a screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace app {

engine::RectTransform& Place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size);
engine::GameObject& FullScreen(engine::GameObject& parent, std::string name);
engine::Image& Picture(engine::GameObject& object, const char* art, bool sliced = false);
engine::Text& Label(engine::GameObject& parent, std::string text, int size, engine::Color outline);
// A ribbon across the top of a screen with the screen's title on it.
void Title(engine::GameObject& screen, std::string text);
engine::Button& WideButton(engine::GameObject& screen, const char* name, const char* art, std::string text,
                           engine::Color rim);
// A card lying on a screen, `scale` times its design size and turned by `angle` degrees.
void Card(engine::GameObject& parent, const char* art, engine::Vec2 position, float angle, float scale = 1);

}  // namespace app
