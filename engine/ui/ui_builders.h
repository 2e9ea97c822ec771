#pragma once
// Builders for screens made in code: an image of a sprite and a label, set up the way most screen parts
// want them (neither takes taps unless asked), beside CreateAnchoredUiObject for placing their objects.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace engine {

class GameObject;
class Image;
class Text;

struct ImageLook {
    bool sliced = false;  // drawn nine-sliced by the sprite's borders
    bool takesTaps = false;
};

// An image of `sprite` on `object`.
Image& AddImage(GameObject& object, SpritePtr sprite, ImageLook look = {});

struct LabelLook {
    std::string font = "Title";
    int size = 24;
    Color color = Color::White();
    Color outline = Color::Clear();  // no outline while it is clear
    float outlineWidth = 3;
    TextAlign align = TextAlign::MiddleCenter;
    bool overflow = true;  // one line that may run past the box's sides, else wrapped in it
    int bestFitMin = 0;    // above 0: the size shrinks, down to this, until the text fits the box
};

// A label on `object`, taking no taps.
Text& AddLabel(GameObject& object, std::string text, const LabelLook& look);
// A label on a child of its own, pinned to `anchor` of `parent` (see CreateAnchoredUiObject).
Text& CreateLabel(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                  std::string text, const LabelLook& look);

}  // namespace engine
