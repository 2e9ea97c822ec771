#pragma once
// Runs the layout of a UI subtree: first widths, then heights (so that a text's height can follow its
// width). On each axis, every content size fitter and layout group is applied from the top down, and
// the sizes they ask for are measured from the bottom up. Canvases run it before drawing and hit
// testing; game code that needs sizes at once calls ForceRebuildLayoutImmediate.
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }

    // What the object asks for along the axis: its layout group's or graphics' sizes, then its
    // LayoutElement's overrides.
    static LayoutSizes SizesOf(RectTransform& rt, Axis axis);
    static float PreferredSize(RectTransform& rt, Axis axis) { return SizesOf(rt, axis).preferred; }
    static float MinSize(RectTransform& rt, Axis axis) { return SizesOf(rt, axis).min; }
};

}  // namespace engine
