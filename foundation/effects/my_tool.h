#pragma once
// Motion paths and a digit layout shared by the reward flights and the pyramid mode's card animations.
// MyTool is also a component that does nothing of its own; its operations are static and keep no state.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

class MyTool : public engine::Component {
  public:
    enum class ImageStatus { Mid = 0, Left = 1, Right = 2, LeftImage = 3, RightImage = 4 };

    // `smooth` points on a circular arc from startPos to exactly endPos. The centre lies (1 - bend) chord
    // lengths off the chord's midpoint (bend 1: a half circle); with isDeasil the motion is clockwise and
    // the arc bulges to the left of the start-to-end direction. Fewer than 2 points: an empty path.
    static std::vector<engine::Vec3> GetCurve(engine::Vec3 startPos, engine::Vec3 endPos, float bend,
                                              int smooth, bool isDeasil);
    // smooth + 1 points of the cubic Bezier curve through the two control points; smooth below 1: empty.
    static std::vector<engine::Vec3> GetBesselCurve(engine::Vec3 startPos, engine::Vec3 endPos,
                                                    engine::Vec3 controllerPos1, engine::Vec3 controllerPos2,
                                                    int smooth);
    // Shows `value` with one image per digit (sprite holds the pictures of 0 to 9), laid out by imageStatus.
    // LeftImage and RightImage keep an extra picture as the first or last image.
    static void ShowNumValue(ImageStatus imageStatus, const std::vector<engine::Image*>& image,
                             const std::vector<engine::SpritePtr>& sprite, float numImageWidth,
                             float imageWidth, int value);
};
