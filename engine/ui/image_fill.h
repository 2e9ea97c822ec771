#pragma once
// The geometry of a partly filled image (a progress bar, a cool-down dial): the part of the rect that a
// fill amount covers, as triangles whose texture coordinates follow the rect.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where the fill starts, by method:
//   Horizontal: Left, Right.  Vertical: Bottom, Top.
//   Radial90 (about a corner): BottomLeft, TopLeft, TopRight, BottomRight.
//   Radial180 (about an edge's middle) and Radial360 (about the centre): Bottom, Left, Top, Right for
//   Radial180; Bottom, Right, Top, Left for Radial360.
namespace fill_origin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
namespace radial180 {
constexpr int Bottom = 0, Left = 1, Top = 2, Right = 3;
}
namespace radial360 {
constexpr int Bottom = 0, Right = 1, Top = 2, Left = 3;
}
}  // namespace fill_origin

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // 0..1
    bool clockwise = true;
};

// Appends the filled part of `area` as triangles. uvMin / uvMax are the texture coordinates of the
// area's top-left and bottom-right corners. Radial fills measure their angle on the rect as if it were
// square, so that an eighth of a full turn always reaches a corner.
void AppendFilledArea(std::vector<UIVertex>& out, const Rect& area, Vec2 uvMin, Vec2 uvMax, Color color,
                      const FillSettings& fill);

}  // namespace engine
