#pragma once
// The pictures of the foundation's widgets, drawn by code the first time they are asked for and kept:
//   widget/digit/<0..9>        gold digits for the digit displays (44 x 60)
//   widget/counter/bar         the dark bar a counter's number sits on (200 x 60, nine-sliced)
//   widget/counter/plus        the green "+" of a counter's shop button (56 x 56)
//   widget/cloud               a soft cloud (220 x 110)
//   widget/leaf                a falling leaf (48 x 30)
//   widget/car/red, widget/car/blue   a small car seen from the side, facing right (150 x 80)
//   widget/sun                 the sun with its rays (220 x 220)
//   widget/spark               a four-point twinkle (48 x 48)
//   widget/bush                a round bush (170 x 100)
//   widget/eye                 an eye peeking from the bush (30 x 22)
// Sizes are design units of the 720 x 1280 canvas; drawn at 2x with 200 pixels per unit, so an image's
// native size is its design size. Unknown names give the art library's missing sprite, logged.
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

class WidgetArt {
  public:
    static engine::SpritePtr Get(std::string_view name);
    static std::vector<engine::SpritePtr> Digits();
    static std::vector<std::string_view> Names();
};
