#pragma once
// Clips everything below it to its rect (a scroll view's viewport): drawn pixels outside are cut by the
// draw commands' clip rect, and the pointer does not hit what lies outside.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class RectMask2D : public Component {
  public:
    // The screen rect that bounds the mask's rect (exact for a mask that is not rotated).
    ClipRect ScreenClip() const;
    bool ContainsScreenPoint(Vec2 screen) const;
};

}  // namespace engine
